<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesignerWindow</name>
    <message>
        <location filename="../DesignerWindow.ui" line="6"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="786"/>
        <source>Korvane Designer</source>
        <translation>Korvane — проектировщик</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="15"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="795"/>
        <source>Inputs</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="24"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="797"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="30"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="798"/>
        <source>&amp;R:</source>
        <translation>&amp;R:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="36"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="800"/>
        <source>R, load resistance in ohms</source>
        <translation>R, сопротивление нагрузки в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="37"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="803"/>
        <source>The nominal load resistance, read as Korvane&apos;s window reads it</source>
        <translation>Номинальное сопротивление нагрузки, читается так же, как в окне Korvane</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="42"/>
        <location filename="../DesignerWindow.ui" line="91"/>
        <location filename="../DesignerWindow.ui" line="409"/>
        <location filename="../DesignerWindow.ui" line="434"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="805"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="822"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="930"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="939"/>
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="54"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="806"/>
        <source>F (cu&amp;t-off):</source>
        <translation>F (&amp;срез):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="60"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="808"/>
        <source>F, cut-off frequency in hertz</source>
        <translation>F, частота среза в герцах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="61"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="811"/>
        <source>The cut-off frequency</source>
        <translation>Частота среза</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="66"/>
        <location filename="../DesignerWindow.ui" line="216"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="813"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="865"/>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="78"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="814"/>
        <source>&amp;DCR:</source>
        <translation>&amp;DCR:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="84"/>
        <location filename="../DesignerWindow.ui" line="402"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="815"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="923"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="85"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="817"/>
        <source>DCR, resistance of each inductor in ohms</source>
        <translation>DCR, сопротивление каждого дросселя в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="86"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="820"/>
        <source>The series resistance of each inductor; empty for none</source>
        <translation>Последовательное сопротивление каждого дросселя; пусто — нет</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="103"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="823"/>
        <source>S&amp;eries:</source>
        <translation>Р&amp;яд:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="112"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="826"/>
        <source>Series of standard values</source>
        <translation>Ряд стандартных номиналов</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="113"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="829"/>
        <source>The E series the standard parts are chosen from</source>
        <translation>Ряд E, из которого выбираются стандартные номиналы</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="133"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="832"/>
        <source>&amp;Loads</source>
        <translation>&amp;Нагрузки</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="137"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="834"/>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="145"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="836"/>
        <source>Output stage</source>
        <translation>Выходной каскад</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="151"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="837"/>
        <source>&amp;Output:</source>
        <translation>&amp;Выход:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="157"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="838"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="158"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="839"/>
        <source>Bridge (BTL)</source>
        <translation>Мост (BTL)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="159"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="842"/>
        <source>Output: single-ended or bridge</source>
        <translation>Выход: однотактный или мостовой</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="160"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="845"/>
        <source>A single-ended output, or a bridge-tied load with an inductor in each leg</source>
        <translation>Однотактный выход или мостовая нагрузка с дросселем в каждом плече</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="177"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="848"/>
        <source>&amp;Modulation:</source>
        <translation>&amp;Модуляция:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="185"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="851"/>
        <source>Modulation of the bridge</source>
        <translation>Модуляция моста</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="186"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="854"/>
        <source>How the bridge switches: AD, or BD with both outputs in phase</source>
        <translation>Как переключается мост: AD, или BD с обоими выходами в фазе</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="203"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="857"/>
        <source>fs&amp;w:</source>
        <translation>fs&amp;w:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="312"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="894"/>
        <source>C across (&amp;x):</source>
        <translation>C &amp;параллельно:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="209"/>
        <location filename="../DesignerWindow.ui" line="243"/>
        <location filename="../DesignerWindow.ui" line="268"/>
        <location filename="../DesignerWindow.ui" line="293"/>
        <location filename="../DesignerWindow.ui" line="318"/>
        <location filename="../DesignerWindow.ui" line="343"/>
        <location filename="../DesignerWindow.ui" line="377"/>
        <location filename="../DesignerWindow.ui" line="427"/>
        <location filename="../DesignerWindow.ui" line="452"/>
        <location filename="../DesignerWindow.ui" line="477"/>
        <location filename="../DesignerWindow.ui" line="502"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="858"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="868"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="877"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="886"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="895"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="904"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="914"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="932"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="941"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="950"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="959"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="210"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="860"/>
        <source>fsw, switching frequency in hertz</source>
        <translation>fsw, частота переключения в герцах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="211"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="863"/>
        <source>The switching frequency; empty for none</source>
        <translation>Частота переключения; пусто — не задана</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="231"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="866"/>
        <source>Parts i&amp;n hand</source>
        <translation>Детали в на&amp;личии</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="237"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="867"/>
        <source>L (&amp;inductor):</source>
        <translation>L (&amp;индуктивность):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="244"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="870"/>
        <source>Inductor in hand in microhenries</source>
        <translation>Дроссель в наличии, в микрогенри</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="245"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="873"/>
        <source>An inductor you have, analysed with the capacitor below</source>
        <translation>Имеющийся дроссель, рассчитывается с конденсатором ниже</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="250"/>
        <location filename="../DesignerWindow.ui" line="300"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="875"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="893"/>
        <source>µH</source>
        <translation>мкГн</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="262"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="876"/>
        <source>C (&amp;capacitor):</source>
        <translation>C (&amp;ёмкость):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="269"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="879"/>
        <source>Capacitor in hand in microfarads</source>
        <translation>Конденсатор в наличии, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="270"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="882"/>
        <source>A capacitor you have, analysed with the inductor above</source>
        <translation>Имеющийся конденсатор, рассчитывается с дросселем выше</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="275"/>
        <location filename="../DesignerWindow.ui" line="325"/>
        <location filename="../DesignerWindow.ui" line="350"/>
        <location filename="../DesignerWindow.ui" line="459"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="884"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="902"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="911"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="948"/>
        <source>µF</source>
        <translation>мкФ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="287"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="885"/>
        <source>L per le&amp;g:</source>
        <translation>L на пле&amp;чо:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="294"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="888"/>
        <source>Bridge in hand: inductor per leg in microhenries</source>
        <translation>Мост в наличии: дроссель на плечо, в микрогенри</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="295"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="891"/>
        <source>A bridge as built: the inductor in each leg</source>
        <translation>Собранный мост: дроссель в каждом плече</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="319"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="897"/>
        <source>Bridge in hand: capacitor across the load in microfarads</source>
        <translation>Мост в наличии: конденсатор параллельно нагрузке, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="320"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="900"/>
        <source>A bridge as built: the capacitor across the load; empty when not fitted</source>
        <translation>Собранный мост: конденсатор параллельно нагрузке; пусто, если не установлен</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="337"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="903"/>
        <source>C to gro&amp;und:</source>
        <translation>C на з&amp;емлю:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="344"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="906"/>
        <source>Bridge in hand: capacitor from each side to ground in microfarads</source>
        <translation>Мост в наличии: конденсатор с каждой стороны на землю, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="345"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="909"/>
        <source>A bridge as built: the capacitor from each side to ground; empty when not fitted</source>
        <translation>Собранный мост: конденсатор с каждой стороны на землю; пусто, если не установлен</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="365"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="912"/>
        <source>Supply, Zobel network, tolerances</source>
        <translation>Питание, цепь Зобеля, допуски</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="371"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="913"/>
        <source>Supply &amp;PVCC:</source>
        <translation>&amp;Питание PVCC:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="378"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="916"/>
        <source>Supply PVCC in volts</source>
        <translation>Питание PVCC в вольтах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="379"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="919"/>
        <source>The power stage&apos;s supply: the parts&apos; ratings</source>
        <translation>Питание выходного каскада: номиналы деталей</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="384"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="921"/>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="396"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="922"/>
        <source>&amp;Switch rds:</source>
        <translation>rds &amp;ключа:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="403"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="925"/>
        <source>Switch on-resistance rds in ohms</source>
        <translation>Сопротивление открытого ключа rds в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="404"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="928"/>
        <source>Each switch&apos;s on-resistance</source>
        <translation>Сопротивление каждого открытого ключа</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="421"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="931"/>
        <source>Zo&amp;bel R:</source>
        <translation>R &amp;Зобеля:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="428"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="934"/>
        <source>Zobel network resistance in ohms</source>
        <translation>Сопротивление цепи Зобеля в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="429"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="937"/>
        <source>A Zobel network across the load: its resistor</source>
        <translation>Цепь Зобеля параллельно нагрузке: её резистор</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="446"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="940"/>
        <source>&amp;Zobel C:</source>
        <translation>C З&amp;обеля:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="453"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="943"/>
        <source>Zobel network capacitance in microfarads</source>
        <translation>Ёмкость цепи Зобеля в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="454"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="946"/>
        <source>A Zobel network across the load: its capacitor</source>
        <translation>Цепь Зобеля параллельно нагрузке: её конденсатор</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="471"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="949"/>
        <source>L tolerance:</source>
        <translation>Допуск L:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="478"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="952"/>
        <source>Inductor tolerance in per cent</source>
        <translation>Допуск дросселей в процентах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="479"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="955"/>
        <source>The inductors&apos; tolerance: the four corners</source>
        <translation>Допуск дросселей: четыре крайних случая</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="484"/>
        <location filename="../DesignerWindow.ui" line="509"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="957"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="966"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="496"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="958"/>
        <source>C tolerance:</source>
        <translation>Допуск C:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="503"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="961"/>
        <source>Capacitor tolerance in per cent</source>
        <translation>Допуск конденсаторов в процентах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="504"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="964"/>
        <source>The capacitors&apos; tolerance: the four corners</source>
        <translation>Допуск конденсаторов: четыре крайних случая</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="529"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="968"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="535"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="970"/>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="544"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="972"/>
        <source>Magnitude response chart</source>
        <translation>График АЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="548"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="975"/>
        <source>Phase response chart</source>
        <translation>График ФЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="552"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="978"/>
        <source>Result tables</source>
        <translation>Таблицы результатов</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="564"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="980"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="581"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="787"/>
        <source>Export report as &amp;text…</source>
        <translation>Сохранить отчёт как &amp;текст…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="585"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="788"/>
        <source>Export report as &amp;JSON…</source>
        <translation>Сохранить отчёт как &amp;JSON…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="589"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="789"/>
        <source>Export chart as &amp;SVG…</source>
        <translation>Сохранить график как &amp;SVG…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="593"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="790"/>
        <source>Export chart as &amp;PNG…</source>
        <translation>Сохранить график как &amp;PNG…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="597"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="791"/>
        <source>&amp;Copy as command</source>
        <translation>&amp;Копировать как команду</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="601"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="792"/>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="605"/>
        <location filename="../../../build/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="793"/>
        <source>Add a &amp;load</source>
        <translation>Добавить &amp;нагрузку</translation>
    </message>
</context>
<context>
    <name>ReportKeys</name>
    <message>
        <location filename="../ResultTables.cpp" line="18"/>
        <source>Filter report for R = %1 ohm, F = %2 Hz</source>
        <translation>Отчёт о фильтре для R = %1 Ом, F = %2 Гц</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="19"/>
        <source>L (uH)</source>
        <translation>L (мкГн)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="20"/>
        <source>C (uF)</source>
        <translation>C (мкФ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="21"/>
        <source>Window shows</source>
        <translation>Окно показывает</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="22"/>
        <source>Stored value</source>
        <translation>Сохранённое значение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="23"/>
        <source>Butterworth</source>
        <translation>Баттерворт</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="24"/>
        <source>Stored vs Butterworth (%)</source>
        <translation>Сохранённое к Баттерворту (%)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="25"/>
        <location filename="../ResultTables.cpp" line="51"/>
        <source>In hand</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="26"/>
        <source>In hand vs Butterworth (%)</source>
        <translation>В наличии к Баттерворту (%)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="27"/>
        <source>Nominal load, lossless: f0 = %1 Hz, Q = %2</source>
        <translation>Номинальная нагрузка, без потерь: f0 = %1 Гц, Q = %2</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="28"/>
        <source>Nominal load, lossless, parts in hand: f0 = %1 Hz, Q = %2</source>
        <translation>Номинальная нагрузка, без потерь, детали в наличии: f0 = %1 Гц, Q = %2</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="29"/>
        <source>Zobel network across the load (across a bridge): %1 ohm + %2 uF, in every response below.</source>
        <translation>Цепь Зобеля параллельно нагрузке (и мосту): %1 Ом + %2 мкФ, во всех характеристиках ниже.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="31"/>
        <source>DCR %1 ohm</source>
        <translation>DCR %1 Ом</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="32"/>
        <source>no DCR</source>
        <translation>без DCR</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="33"/>
        <source>Loads, %1:</source>
        <translation>Нагрузки, %1:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="34"/>
        <source>Loads, parts in hand, %1:</source>
        <translation>Нагрузки, детали в наличии, %1:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="35"/>
        <source>Load (ohm)</source>
        <translation>Нагрузка (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="36"/>
        <location filename="../ResultTables.cpp" line="135"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="37"/>
        <location filename="../ResultTables.cpp" line="134"/>
        <source>f0 (Hz)</source>
        <translation>f0 (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="38"/>
        <location filename="../ResultTables.cpp" line="136"/>
        <source>Gain at F (dB)</source>
        <translation>Усиление на F (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="39"/>
        <source>-3 dB (Hz)</source>
        <translation>−3 дБ (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="40"/>
        <source>Peak (dB)</source>
        <translation>Пик (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="41"/>
        <source>Peak at (Hz)</source>
        <translation>Пик на (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="42"/>
        <source>%1 + %2 uH</source>
        <translation>%1 + %2 мкГн</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="43"/>
        <source>Bridge-tied load (BTL), %1 modulation: the filter split over the two legs,
  L/2 per leg and C across the load or 2C from each side to ground:</source>
        <translation>Мостовая нагрузка (BTL), модуляция %1: фильтр разделён на два плеча, L/2 на плечо и C параллельно нагрузке или 2C с каждой стороны на землю:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="46"/>
        <source>L per leg (uH)</source>
        <translation>L на плечо (мкГн)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="47"/>
        <source>C across (uF)</source>
        <translation>C параллельно (мкФ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="48"/>
        <source>C to ground (uF)</source>
        <translation>C на землю (мкФ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="49"/>
        <source>Split, C across</source>
        <translation>Разделение, C параллельно</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="50"/>
        <source>Split, C to ground</source>
        <translation>Разделение, C на землю</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="52"/>
        <source>(f0 and Q: the differential mode at the nominal load, lossless)</source>
        <translation>(f0 и Q: дифференциальный режим при номинальной нагрузке, без потерь)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="54"/>
        <source>Loads across the bridge, either split, %1 in the two legs:</source>
        <translation>Нагрузки на мосту, при любом разделении, %1 в двух плечах:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="55"/>
        <source>Loads across the bridge in hand, %1 in the two legs:</source>
        <translation>Нагрузки на мосту из деталей в наличии, %1 в двух плечах:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="56"/>
        <source>Common mode (both outputs together), %1 per leg:</source>
        <translation>Синфазный режим (оба выхода вместе), %1 на плечо:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="57"/>
        <source>f_cm (Hz)</source>
        <translation>f_cm (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="58"/>
        <source>Q_cm</source>
        <translation>Q_cm</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="59"/>
        <source>%1: a capacitor across the load filters no common mode.</source>
        <translation>%1: конденсатор параллельно нагрузке не фильтрует синфазную составляющую.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="60"/>
        <source>%1: f_cm lands on f0 (%2 Hz), the top of the pass band.</source>
        <translation>%1: f_cm совпадает с f0 (%2 Гц), верхним краем полосы пропускания.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="61"/>
        <source>Standard values (%1):</source>
        <translation>Стандартные номиналы (%1):</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="62"/>
        <source>Nearest</source>
        <translation>Ближайшие</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="63"/>
        <source>Best neighbour</source>
        <translation>Лучшие соседние</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="64"/>
        <source>%1, nearest</source>
        <translation>%1, ближайшие</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="65"/>
        <source>%1, best neighbour</source>
        <translation>%1, лучшие соседние</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="66"/>
        <source>BTL, C across</source>
        <translation>BTL, C параллельно</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="67"/>
        <source>BTL, C to ground</source>
        <translation>BTL, C на землю</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="68"/>
        <source>No neighbouring pair has f0 within 10 % of F.</source>
        <translation>Ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="69"/>
        <source>%1: no neighbouring pair has f0 within 10 % of F.</source>
        <translation>%1: ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="70"/>
        <source>(BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)</source>
        <translation>(BTL: L на плечо и установленный конденсатор, f0 и Q дифференциального режима)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="73"/>
        <source>Attenuation at the switching frequency %1 Hz, nominal load: %2 dB</source>
        <translation>Ослабление на частоте переключения %1 Гц, номинальная нагрузка: %2 дБ</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="75"/>
        <source>Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz:</source>
        <translation>На мосту, %1: дифференциальные пульсации на %2 Гц, синфазные на %3 Гц:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="77"/>
        <source>Differential (dB)</source>
        <translation>Дифференциальное (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="78"/>
        <source>Common mode (dB)</source>
        <translation>Синфазное (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="79"/>
        <source>At the nominal load: the filter&apos;s output impedance seen from the load, the
response&apos;s phase and group delay:</source>
        <translation>При номинальной нагрузке: выходное сопротивление фильтра со стороны нагрузки, фаза и групповая задержка:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="81"/>
        <source>At the nominal load: the filter&apos;s output impedance seen from the load, the
response&apos;s phase and group delay (with the Zobel network):</source>
        <translation>При номинальной нагрузке: выходное сопротивление фильтра со стороны нагрузки, фаза и групповая задержка (с цепью Зобеля):</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="84"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="85"/>
        <source>BTL, either split</source>
        <translation>BTL, любое разделение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="86"/>
        <source>BTL in hand</source>
        <translation>BTL из деталей в наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="87"/>
        <source>|Z_out| at 1,000 Hz (ohm)</source>
        <translation>|Z_out| на 1 кГц (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="88"/>
        <source>|Z_out| at %1 Hz (ohm)</source>
        <translation>|Z_out| на %1 Гц (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="89"/>
        <source>Phase at F (deg)</source>
        <translation>Фаза на F (град)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="90"/>
        <source>Group delay at DC (us)</source>
        <translation>Групповая задержка на постоянном токе (мкс)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="91"/>
        <source>Group delay at F (us)</source>
        <translation>Групповая задержка на F (мкс)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="92"/>
        <source>Ratings for a full-scale sine into %1 ohm, PVCC = %2 V, rds = %3 ohm,</source>
        <translation>Предельные параметры для синуса полной амплитуды на %1 Ом, PVCC = %2 В, rds = %3 Ом,</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="94"/>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="95"/>
        <source>%1, bridge %2:</source>
        <translation>%1, мост %2:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="96"/>
        <source>%1; ripples peak to peak:</source>
        <translation>%1; пульсации от пика до пика:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="97"/>
        <source>%1, bridge %2; ripples peak to peak:</source>
        <translation>%1, мост %2; пульсации от пика до пика:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="98"/>
        <source>BTL across</source>
        <translation>BTL, C параллельно</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="99"/>
        <source>BTL to ground</source>
        <translation>BTL, C на землю</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="100"/>
        <source>Peak load current (A)</source>
        <translation>Пиковый ток нагрузки (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="101"/>
        <source>Peak load voltage (V)</source>
        <translation>Пиковое напряжение нагрузки (В)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="102"/>
        <source>Sine power (W)</source>
        <translation>Мощность синуса (Вт)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="103"/>
        <source>Differential ripple (A)</source>
        <translation>Дифференциальные пульсации (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="104"/>
        <source>at (Hz)</source>
        <translation>на (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="105"/>
        <source>Common-mode ripple (A)</source>
        <translation>Синфазные пульсации (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="106"/>
        <source>Inductor ripple (A)</source>
        <translation>Пульсации тока дросселя (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="107"/>
        <source>Saturation, at least (A)</source>
        <translation>Ток насыщения, не менее (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="108"/>
        <source>Inductor RMS current (A)</source>
        <translation>Действующий ток дросселя (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="109"/>
        <source>DCR loss, each (W)</source>
        <translation>Потери в DCR, каждый (Вт)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="110"/>
        <source>Zobel resistor at F (W)</source>
        <translation>Резистор Зобеля на F (Вт)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="111"/>
        <source>(the ripple, the saturation and RMS currents and the DCR loss need --fsw)</source>
        <translation>(для пульсаций, тока насыщения, действующего тока и потерь в DCR нужна fsw)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="113"/>
        <source>Capacitors</source>
        <translation>Конденсаторы</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="114"/>
        <source>Voltage (V)</source>
        <translation>Напряжение (В)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="115"/>
        <source>RMS at F (A)</source>
        <translation>Действующий ток на F (А)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="116"/>
        <source>Ripple (V p-p)</source>
        <translation>Пульсации (В размах)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="117"/>
        <source>BTL, across</source>
        <translation>BTL, параллельно</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="118"/>
        <source>BTL, to ground (each)</source>
        <translation>BTL, на землю (каждый)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="119"/>
        <source>In hand, across</source>
        <translation>В наличии, параллельно</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="120"/>
        <source>In hand, to ground (each)</source>
        <translation>В наличии, на землю (каждый)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="121"/>
        <source>-%1 to %1</source>
        <translation>от −%1 до %1</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="122"/>
        <source>0 to %1</source>
        <translation>от 0 до %1</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="123"/>
        <source>(across a bridge&apos;s load the voltage reverses: a non-polarised part)</source>
        <translation>(на нагрузке моста напряжение меняет знак: нужен неполярный конденсатор)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="125"/>
        <source>Tolerances L +-%1 %: the four corners at the nominal load,</source>
        <translation>Допуски L ±%1 %: четыре крайних случая при номинальной нагрузке,</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="126"/>
        <source>Tolerances C +-%1 %: the four corners at the nominal load,</source>
        <translation>Допуски C ±%1 %: четыре крайних случая при номинальной нагрузке,</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="127"/>
        <source>Tolerances L +-%1 %, C +-%2 %: the four corners at the nominal load,</source>
        <translation>Допуски L ±%1 %, C ±%2 %: четыре крайних случая при номинальной нагрузке,</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="129"/>
        <source>with the DCR:</source>
        <translation>с DCR:</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="130"/>
        <source>with the DCR (the gain at F with the Zobel network):</source>
        <translation>с DCR (усиление на F — с цепью Зобеля):</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="131"/>
        <source>Lowest</source>
        <translation>Наименьшее</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="132"/>
        <source>Highest</source>
        <translation>Наибольшее</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="133"/>
        <source>Corner</source>
        <translation>Случай</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="137"/>
        <source>L +%1 %</source>
        <translation>L +%1 %</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="138"/>
        <source>L -%1 %</source>
        <translation>L −%1 %</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="139"/>
        <source>C +%1 %</source>
        <translation>C +%1 %</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="140"/>
        <source>C -%1 %</source>
        <translation>C −%1 %</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="141"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TTableWords</name>
    <message>
        <location filename="../ResultTables.cpp" line="151"/>
        <source>unbounded</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="153"/>
        <source>-unbounded</source>
        <translation>-не ограничено</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="155"/>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="157"/>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="159"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="161"/>
        <source>flat</source>
        <translation>плоская</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="237"/>
        <source>Common mode</source>
        <translation>Синфазный режим</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="230"/>
        <source>L and C</source>
        <translation>L и C</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="235"/>
        <source>Parts</source>
        <translation>Детали</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="241"/>
        <source>Attenuation at fsw</source>
        <translation>Ослабление на fsw</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="243"/>
        <source>Output impedance, phase and delay</source>
        <translation>Выходное сопротивление, фаза и задержка</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="245"/>
        <source>Ratings</source>
        <translation>Предельные параметры</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="247"/>
        <source>Capacitor ratings</source>
        <translation>Параметры конденсаторов</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="251"/>
        <source>Tolerances</source>
        <translation>Допуски</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="257"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="259"/>
        <source>Bridge, split</source>
        <translation>Мост, разделение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="263"/>
        <source>Bridge in hand</source>
        <translation>Мост из деталей в наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="308"/>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="308"/>
        <source>Figure</source>
        <translation>Величина</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="308"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="313"/>
        <source>Load resistance R (Ω)</source>
        <translation>Сопротивление нагрузки R (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="315"/>
        <source>Cut-off frequency F (Hz)</source>
        <translation>Частота среза F (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="317"/>
        <source>f0 at R, lossless, parts in hand (Hz)</source>
        <translation>f0 при R, без потерь, детали в наличии (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="318"/>
        <source>f0 at R, lossless (Hz)</source>
        <translation>f0 при R, без потерь (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="320"/>
        <source>Q at R, lossless, parts in hand</source>
        <translation>Q при R, без потерь, детали в наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="321"/>
        <source>Q at R, lossless</source>
        <translation>Q при R, без потерь</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="324"/>
        <source>DCR of each inductor (Ω)</source>
        <translation>DCR каждого дросселя (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="328"/>
        <source>Bridge: DCR of the two legs (Ω)</source>
        <translation>Мост: DCR двух плеч (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="332"/>
        <source>Switching frequency fsw (Hz)</source>
        <translation>Частота переключения fsw (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="334"/>
        <source>Attenuation at fsw, nominal load (dB)</source>
        <translation>Ослабление на fsw, номинальная нагрузка (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="337"/>
        <source>Bridge: differential ripple at (Hz)</source>
        <translation>Мост: дифференциальные пульсации на (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="352"/>
        <source>Parts of the bridge, layout by layout</source>
        <translation>Детали моста по схемам</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="354"/>
        <source>Common mode of the bridge</source>
        <translation>Синфазный режим моста</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="356"/>
        <source>Attenuation at fsw across the bridge</source>
        <translation>Ослабление на fsw на мосту</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="364"/>
        <source>%1 of the single-ended filter</source>
        <translation>%1 однотактного фильтра</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="366"/>
        <source>%1 of the bridge&apos;s split filter</source>
        <translation>%1 разделённого фильтра моста</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="370"/>
        <source>%1 of the bridge in hand</source>
        <translation>%1 моста из деталей в наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="233"/>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="239"/>
        <source>Standard values</source>
        <translation>Стандартные номиналы</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TDesignerWindow</name>
    <message>
        <location filename="../DesignerWindow.cpp" line="122"/>
        <source>%1: %2 Hz, %3 dB</source>
        <translation>%1: %2 Гц, %3 дБ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="134"/>
        <location filename="../DesignerWindow.cpp" line="135"/>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="169"/>
        <source>Export the report as text</source>
        <translation>Сохранение отчёта как текста</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="169"/>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="173"/>
        <source>Export the report as JSON</source>
        <translation>Сохранение отчёта как JSON</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="173"/>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="177"/>
        <source>Export the chart as SVG</source>
        <translation>Сохранение графика как SVG</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="177"/>
        <source>SVG images (*.svg)</source>
        <translation>Изображения SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="181"/>
        <source>Export the chart as PNG</source>
        <translation>Сохранение графика как PNG</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="181"/>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="312"/>
        <source>Not a number: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation>Не число: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="316"/>
        <source>Must be above zero.</source>
        <translation>Должно быть больше нуля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="318"/>
        <source>Out of range.</source>
        <translation>Вне допустимого диапазона.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="331"/>
        <source>Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or “open”, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное сопротивление в омах, громкоговоритель как омы+мкГн (8+68uH) или «open», с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="341"/>
        <source>Must be E6, E12 or E24.</source>
        <translation>Должен быть E6, E12 или E24.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="320"/>
        <source>Korvane cannot compute this R and F: %1</source>
        <translation>Korvane не может рассчитать эти R и F: %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="104"/>
        <source>C&amp;hart of:</source>
        <translation>&amp;График для:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="107"/>
        <source>Chart of</source>
        <translation>График для</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="127"/>
        <source>%1: %2 Hz, %3°</source>
        <translation>%1: %2 Гц, %3°</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="335"/>
        <location filename="../DesignerWindow.cpp" line="360"/>
        <source>Needs a resistance of 0 ohms or more, with “%1” as the decimal separator.</source>
        <translation>Нужно сопротивление 0 Ом или больше, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="338"/>
        <source>Needs a positive frequency in hertz, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная частота в герцах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="343"/>
        <source>Must be AD or BD.</source>
        <translation>Должна быть AD или BD.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="346"/>
        <source>Needs a positive inductance in microhenries, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная индуктивность в микрогенри, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="353"/>
        <source>Needs a positive capacitance in microfarads, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная ёмкость в микрофарадах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="357"/>
        <source>Needs a positive voltage in volts, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное напряжение в вольтах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="363"/>
        <source>Needs a positive resistance in ohms, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное сопротивление в омах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="367"/>
        <source>Needs a tolerance in per cent, above 0 and below 100, with “%1” as the decimal separator.</source>
        <translation>Нужен допуск в процентах, больше 0 и меньше 100, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="380"/>
        <source>Give the capacitor in hand too.</source>
        <translation>Укажите и конденсатор в наличии.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="382"/>
        <source>Give the inductor in hand too.</source>
        <translation>Укажите и дроссель в наличии.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="384"/>
        <source>Give a capacitor across or to ground too.</source>
        <translation>Укажите и конденсатор параллельно или на землю.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="386"/>
        <source>Give the Zobel network&apos;s capacitor too.</source>
        <translation>Укажите и конденсатор цепи Зобеля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="388"/>
        <source>Give the Zobel network&apos;s resistor too.</source>
        <translation>Укажите и резистор цепи Зобеля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="390"/>
        <source>Give the inductor per leg too.</source>
        <translation>Укажите и дроссель на плечо.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="427"/>
        <source>Not above F: the filter does not attenuate the ripple at fsw.</source>
        <translation>Не выше F: фильтр не ослабляет пульсации на fsw.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="437"/>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="439"/>
        <source>Correct the marked field to see the results.</source>
        <translation>Исправьте отмеченное поле, чтобы увидеть результаты.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="533"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="572"/>
        <source>Gain (dB)</source>
        <translation>Усиление (дБ)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="575"/>
        <source>Phase (°)</source>
        <translation>Фаза (°)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="612"/>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="615"/>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="621"/>
        <location filename="../DesignerWindow.cpp" line="629"/>
        <location filename="../DesignerWindow.cpp" line="637"/>
        <source>Nothing exported: correct the marked fields first.</source>
        <translation>Ничего не сохранено: сначала исправьте отмеченные поля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="645"/>
        <source>The chart could not be drawn.</source>
        <translation>Не удалось нарисовать график.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="654"/>
        <source>Copied: %1</source>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <location filename="../Program.cpp" line="95"/>
        <source>The settings file could not be read and was ignored: starting from the defaults.</source>
        <translation>Файл настроек не удалось прочитать, он пропущен: начато со значений по умолчанию.</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TLoadList</name>
    <message>
        <location filename="../LoadList.cpp" line="92"/>
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="143"/>
        <source>Load %1: ohms, ohms+µH for a loudspeaker, or open</source>
        <translation>Нагрузка %1: омы, омы+мкГн для громкоговорителя или open</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="144"/>
        <source>ohms, 8+68uH or open</source>
        <translation>омы, 8+68uH или open</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="146"/>
        <source>Remove load %1</source>
        <translation>Удалить нагрузку %1</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="152"/>
        <source>None given: R, R/2, 2R and open.</source>
        <translation>Не заданы: R, R/2, 2R и обрыв (open).</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="153"/>
        <source>&amp;Add a load</source>
        <translation>&amp;Добавить нагрузку</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="154"/>
        <source>Add a load</source>
        <translation>Добавить нагрузку</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResponseChart</name>
    <message>
        <location filename="../ResponseChart.cpp" line="66"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResultTableView</name>
    <message>
        <location filename="../ResultTableView.cpp" line="114"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../ResultTableView.cpp" line="116"/>
        <source>Copy the &amp;whole table</source>
        <translation>Копировать &amp;всю таблицу</translation>
    </message>
</context>
</TS>
