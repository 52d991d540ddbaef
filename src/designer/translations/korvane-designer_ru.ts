<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesignerWindow</name>
    <message>
        <location filename="../DesignerWindow.ui" line="6"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="786"/>
        <source>Korvane Designer</source>
        <translation>Korvane — проектировщик</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="15"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="795"/>
        <source>Inputs</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="24"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="797"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="30"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="798"/>
        <source>&amp;R:</source>
        <translation>&amp;R:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="36"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="800"/>
        <source>R, load resistance in ohms</source>
        <translation>R, сопротивление нагрузки в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="37"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="803"/>
        <source>The nominal load resistance, read as Korvane&apos;s window reads it</source>
        <translation>Номинальное сопротивление нагрузки, читается так же, как в окне Korvane</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="42"/>
        <location filename="../DesignerWindow.ui" line="91"/>
        <location filename="../DesignerWindow.ui" line="409"/>
        <location filename="../DesignerWindow.ui" line="434"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="805"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="822"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="930"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="939"/>
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="54"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="806"/>
        <source>F (cu&amp;t-off):</source>
        <translation>F (&amp;срез):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="60"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="808"/>
        <source>F, cut-off frequency in hertz</source>
        <translation>F, частота среза в герцах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="61"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="811"/>
        <source>The cut-off frequency</source>
        <translation>Частота среза</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="66"/>
        <location filename="../DesignerWindow.ui" line="216"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="813"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="865"/>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="78"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="814"/>
        <source>&amp;DCR:</source>
        <translation>&amp;DCR:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="84"/>
        <location filename="../DesignerWindow.ui" line="402"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="815"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="923"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="85"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="817"/>
        <source>DCR, resistance of each inductor in ohms</source>
        <translation>DCR, сопротивление каждого дросселя в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="86"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="820"/>
        <source>The series resistance of each inductor; empty for none</source>
        <translation>Последовательное сопротивление каждого дросселя; пусто — нет</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="103"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="823"/>
        <source>S&amp;eries:</source>
        <translation>Р&amp;яд:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="112"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="826"/>
        <source>Series of standard values</source>
        <translation>Ряд стандартных номиналов</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="113"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="829"/>
        <source>The E series the standard parts are chosen from</source>
        <translation>Ряд E, из которого выбираются стандартные номиналы</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="133"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="832"/>
        <source>&amp;Loads</source>
        <translation>&amp;Нагрузки</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="137"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="834"/>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="145"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="836"/>
        <source>Output stage</source>
        <translation>Выходной каскад</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="151"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="837"/>
        <source>&amp;Output:</source>
        <translation>&amp;Выход:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="157"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="838"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="158"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="839"/>
        <source>Bridge (BTL)</source>
        <translation>Мост (BTL)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="159"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="842"/>
        <source>Output: single-ended or bridge</source>
        <translation>Выход: однотактный или мостовой</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="160"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="845"/>
        <source>A single-ended output, or a bridge-tied load with an inductor in each leg</source>
        <translation>Однотактный выход или мостовая нагрузка с дросселем в каждом плече</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="177"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="848"/>
        <source>&amp;Modulation:</source>
        <translation>&amp;Модуляция:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="185"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="851"/>
        <source>Modulation of the bridge</source>
        <translation>Модуляция моста</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="186"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="854"/>
        <source>How the bridge switches: AD, or BD with both outputs in phase</source>
        <translation>Как переключается мост: AD, или BD с обоими выходами в фазе</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="203"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="857"/>
        <source>fs&amp;w:</source>
        <translation>fs&amp;w:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="312"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="894"/>
        <source>C across (&amp;x):</source>
        <translation>C &amp;параллельно:</translation>
    </message>
    <message>
        <source>f&amp;sw:</source>
        <translation type="vanished">f&amp;sw:</translation>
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
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="858"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="868"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="877"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="886"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="895"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="904"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="914"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="932"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="941"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="950"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="959"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="210"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="860"/>
        <source>fsw, switching frequency in hertz</source>
        <translation>fsw, частота переключения в герцах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="211"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="863"/>
        <source>The switching frequency; empty for none</source>
        <translation>Частота переключения; пусто — не задана</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="231"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="866"/>
        <source>Parts i&amp;n hand</source>
        <translation>Детали в на&amp;личии</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="237"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="867"/>
        <source>L (&amp;inductor):</source>
        <translation>L (&amp;индуктивность):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="244"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="870"/>
        <source>Inductor in hand in microhenries</source>
        <translation>Дроссель в наличии, в микрогенри</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="245"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="873"/>
        <source>An inductor you have, analysed with the capacitor below</source>
        <translation>Имеющийся дроссель, рассчитывается с конденсатором ниже</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="250"/>
        <location filename="../DesignerWindow.ui" line="300"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="875"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="893"/>
        <source>µH</source>
        <translation>мкГн</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="262"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="876"/>
        <source>C (&amp;capacitor):</source>
        <translation>C (&amp;ёмкость):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="269"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="879"/>
        <source>Capacitor in hand in microfarads</source>
        <translation>Конденсатор в наличии, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="270"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="882"/>
        <source>A capacitor you have, analysed with the inductor above</source>
        <translation>Имеющийся конденсатор, рассчитывается с дросселем выше</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="275"/>
        <location filename="../DesignerWindow.ui" line="325"/>
        <location filename="../DesignerWindow.ui" line="350"/>
        <location filename="../DesignerWindow.ui" line="459"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="884"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="902"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="911"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="948"/>
        <source>µF</source>
        <translation>мкФ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="287"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="885"/>
        <source>L per le&amp;g:</source>
        <translation>L на пле&amp;чо:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="294"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="888"/>
        <source>Bridge in hand: inductor per leg in microhenries</source>
        <translation>Мост в наличии: дроссель на плечо, в микрогенри</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="295"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="891"/>
        <source>A bridge as built: the inductor in each leg</source>
        <translation>Собранный мост: дроссель в каждом плече</translation>
    </message>
    <message>
        <source>C acro&amp;ss:</source>
        <translation type="vanished">C &amp;параллельно:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="319"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="897"/>
        <source>Bridge in hand: capacitor across the load in microfarads</source>
        <translation>Мост в наличии: конденсатор параллельно нагрузке, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="320"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="900"/>
        <source>A bridge as built: the capacitor across the load; empty when not fitted</source>
        <translation>Собранный мост: конденсатор параллельно нагрузке; пусто, если не установлен</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="337"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="903"/>
        <source>C to gro&amp;und:</source>
        <translation>C на з&amp;емлю:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="344"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="906"/>
        <source>Bridge in hand: capacitor from each side to ground in microfarads</source>
        <translation>Мост в наличии: конденсатор с каждой стороны на землю, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="345"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="909"/>
        <source>A bridge as built: the capacitor from each side to ground; empty when not fitted</source>
        <translation>Собранный мост: конденсатор с каждой стороны на землю; пусто, если не установлен</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="365"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="912"/>
        <source>Supply, Zobel network, tolerances</source>
        <translation>Питание, цепь Зобеля, допуски</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="371"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="913"/>
        <source>Supply &amp;PVCC:</source>
        <translation>&amp;Питание PVCC:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="378"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="916"/>
        <source>Supply PVCC in volts</source>
        <translation>Питание PVCC в вольтах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="379"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="919"/>
        <source>The power stage&apos;s supply: the parts&apos; ratings</source>
        <translation>Питание выходного каскада: номиналы деталей</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="384"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="921"/>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="396"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="922"/>
        <source>&amp;Switch rds:</source>
        <translation>rds &amp;ключа:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="403"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="925"/>
        <source>Switch on-resistance rds in ohms</source>
        <translation>Сопротивление открытого ключа rds в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="404"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="928"/>
        <source>Each switch&apos;s on-resistance</source>
        <translation>Сопротивление каждого открытого ключа</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="421"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="931"/>
        <source>Zo&amp;bel R:</source>
        <translation>R &amp;Зобеля:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="428"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="934"/>
        <source>Zobel network resistance in ohms</source>
        <translation>Сопротивление цепи Зобеля в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="429"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="937"/>
        <source>A Zobel network across the load: its resistor</source>
        <translation>Цепь Зобеля параллельно нагрузке: её резистор</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="446"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="940"/>
        <source>&amp;Zobel C:</source>
        <translation>C З&amp;обеля:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="453"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="943"/>
        <source>Zobel network capacitance in microfarads</source>
        <translation>Ёмкость цепи Зобеля в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="454"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="946"/>
        <source>A Zobel network across the load: its capacitor</source>
        <translation>Цепь Зобеля параллельно нагрузке: её конденсатор</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="471"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="949"/>
        <source>L tolerance:</source>
        <translation>Допуск L:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="478"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="952"/>
        <source>Inductor tolerance in per cent</source>
        <translation>Допуск дросселей в процентах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="479"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="955"/>
        <source>The inductors&apos; tolerance: the four corners</source>
        <translation>Допуск дросселей: четыре крайних случая</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="484"/>
        <location filename="../DesignerWindow.ui" line="509"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="957"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="966"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="496"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="958"/>
        <source>C tolerance:</source>
        <translation>Допуск C:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="503"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="961"/>
        <source>Capacitor tolerance in per cent</source>
        <translation>Допуск конденсаторов в процентах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="504"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="964"/>
        <source>The capacitors&apos; tolerance: the four corners</source>
        <translation>Допуск конденсаторов: четыре крайних случая</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="529"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="968"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="535"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="970"/>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="544"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="972"/>
        <source>Magnitude response chart</source>
        <translation>График АЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="548"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="975"/>
        <source>Phase response chart</source>
        <translation>График ФЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="552"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="978"/>
        <source>Result tables</source>
        <translation>Таблицы результатов</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="564"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="980"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="581"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="787"/>
        <source>Export report as &amp;text…</source>
        <translation>Сохранить отчёт как &amp;текст…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="585"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="788"/>
        <source>Export report as &amp;JSON…</source>
        <translation>Сохранить отчёт как &amp;JSON…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="589"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="789"/>
        <source>Export chart as &amp;SVG…</source>
        <translation>Сохранить график как &amp;SVG…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="593"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="790"/>
        <source>Export chart as &amp;PNG…</source>
        <translation>Сохранить график как &amp;PNG…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="597"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="791"/>
        <source>&amp;Copy as command</source>
        <translation>&amp;Копировать как команду</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="601"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="792"/>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="605"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="793"/>
        <source>Add a &amp;load</source>
        <translation>Добавить &amp;нагрузку</translation>
    </message>
</context>
<context>
    <name>ReportWords</name>
    <message>
        <location filename="../ReportView.cpp" line="17"/>
        <source>Window shows</source>
        <translation>Окно показывает</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="18"/>
        <source>Stored value</source>
        <translation>Сохранённое значение</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="19"/>
        <source>Butterworth</source>
        <translation>Баттерворт</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="20"/>
        <source>Stored vs Butterworth (%)</source>
        <translation>Сохранённое к Баттерворту (%)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="21"/>
        <source>In hand</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="22"/>
        <source>In hand vs Butterworth (%)</source>
        <translation>В наличии к Баттерворту (%)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="23"/>
        <source>L (uH)</source>
        <translation>L (мкГн)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="24"/>
        <source>C (uF)</source>
        <translation>C (мкФ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="25"/>
        <source>Load (ohm)</source>
        <translation>Нагрузка (Ом)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="26"/>
        <source>f0 (Hz)</source>
        <translation>f0 (Гц)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="27"/>
        <source>Gain at F (dB)</source>
        <translation>Усиление на F (дБ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="28"/>
        <source>-3 dB (Hz)</source>
        <translation>−3 дБ (Гц)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="29"/>
        <source>Peak (dB)</source>
        <translation>Пик (дБ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="30"/>
        <source>Peak at (Hz)</source>
        <translation>Пик на (Гц)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="31"/>
        <source>L per leg (uH)</source>
        <translation>L на плечо (мкГн)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="32"/>
        <source>C across (uF)</source>
        <translation>C параллельно (мкФ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="33"/>
        <source>C to ground (uF)</source>
        <translation>C на землю (мкФ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="34"/>
        <source>Split, C across the load</source>
        <translation>Разделение, C параллельно нагрузке</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="35"/>
        <source>Split, C from each side to ground</source>
        <translation>Разделение, C с каждой стороны на землю</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="36"/>
        <source>f_cm (Hz)</source>
        <translation>f_cm (Гц)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="37"/>
        <source>Q_cm</source>
        <translation>Q_cm</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="38"/>
        <source>Nearest</source>
        <translation>Ближайшие</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="39"/>
        <source>Best neighbour</source>
        <translation>Лучшие соседние</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="40"/>
        <source>Differential (dB)</source>
        <translation>Дифференциальное (дБ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="41"/>
        <source>Common mode (dB)</source>
        <translation>Синфазное (дБ)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="42"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="43"/>
        <source>Lowest</source>
        <translation>Наименьшее</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="44"/>
        <source>Highest</source>
        <translation>Наибольшее</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="45"/>
        <source>Corner</source>
        <translation>Случай</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="46"/>
        <source>Voltage (V)</source>
        <translation>Напряжение (В)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="47"/>
        <source>Polarity</source>
        <translation>Полярность</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="48"/>
        <source>RMS at F (A)</source>
        <translation>Действующий ток на F (А)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="49"/>
        <source>Ripple (V p-p)</source>
        <translation>Пульсации (В размах)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="50"/>
        <source>Peak load current (A)</source>
        <translation>Пиковый ток нагрузки (А)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="51"/>
        <source>Peak load voltage (V)</source>
        <translation>Пиковое напряжение нагрузки (В)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="52"/>
        <source>Sine power (W)</source>
        <translation>Мощность синуса (Вт)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="53"/>
        <source>Differential ripple (A p-p)</source>
        <translation>Дифференциальные пульсации (А размах)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="54"/>
        <source>Common-mode ripple (A p-p)</source>
        <translation>Синфазные пульсации (А размах)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="55"/>
        <source>Inductor ripple (A p-p)</source>
        <translation>Пульсации тока дросселя (А размах)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="56"/>
        <source>Saturation current, at least (A)</source>
        <translation>Ток насыщения, не менее (А)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="57"/>
        <source>Inductor RMS current (A)</source>
        <translation>Действующий ток дросселя (А)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="58"/>
        <source>DCR loss, each inductor (W)</source>
        <translation>Потери в DCR, каждый дроссель (Вт)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="59"/>
        <source>Zobel resistor at F (W)</source>
        <translation>Резистор Зобеля на F (Вт)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="60"/>
        <source>Phase at F (deg)</source>
        <translation>Фаза на F (град)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="61"/>
        <source>Group delay at DC (us)</source>
        <translation>Групповая задержка на постоянном токе (мкс)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="62"/>
        <source>Group delay at F (us)</source>
        <translation>Групповая задержка на F (мкс)</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="63"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="64"/>
        <source>flat</source>
        <translation>плоская</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="65"/>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <location filename="../ReportView.cpp" line="66"/>
        <source>unbounded</source>
        <translation>не ограничено</translation>
    </message>
</context>
<context>
    <name>TChartWords</name>
    <message>
        <location filename="../DesignerWindow.cpp" line="65"/>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="67"/>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="69"/>
        <source>%1 GHz</source>
        <translation>%1 ГГц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="73"/>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="80"/>
        <source>%.6g kHz</source>
        <translation>%.6g кГц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="82"/>
        <source>%.6g MHz</source>
        <translation>%.6g МГц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="84"/>
        <source>%.6g GHz</source>
        <translation>%.6g ГГц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="88"/>
        <source>%.6g Hz</source>
        <translation>%.6g Гц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="93"/>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="94"/>
        <source>%1 Ω</source>
        <translation>%1 Ом</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="99"/>
        <source>common mode</source>
        <translation>синфазный режим</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="101"/>
        <source>%1 + %2 µH</source>
        <translation>%1 + %2 мкГн</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="110"/>
        <source>-3 dB</source>
        <translation>-3 дБ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="112"/>
        <source>F %1</source>
        <translation>F %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="115"/>
        <source>fsw %1 →</source>
        <translation>fsw %1 →</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="116"/>
        <source>fsw %1</source>
        <translation>fsw %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="127"/>
        <source>Bridge, differential</source>
        <translation>Мост, дифференциальный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="129"/>
        <source>Bridge in hand, differential</source>
        <translation>Мост из имеющихся деталей, дифференциальный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="134"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="147"/>
        <source>Phase response</source>
        <translation>ФЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="148"/>
        <source>Magnitude response</source>
        <translation>АЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="149"/>
        <source>, R = %1, F = %2</source>
        <translation>, R = %1, F = %2</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="152"/>
        <source> — %1: L per leg %2 µH, C %3 µF across or %4 µF from each side to ground</source>
        <translation> — %1: L на плечо %2 мкГн, C %3 мкФ параллельно нагрузке или %4 мкФ с каждой стороны на землю</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="156"/>
        <source> — %1: L per leg %2 µH</source>
        <translation> — %1: L на плечо %2 мкГн</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="158"/>
        <source>, C %1 µF across</source>
        <translation>, C %1 мкФ параллельно нагрузке</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="160"/>
        <source>, %1 µF from each side to ground</source>
        <translation>, %1 мкФ с каждой стороны на землю</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="162"/>
        <source>: L = %1 µH, C = %2 µF (in hand)</source>
        <translation>: L = %1 мкГн, C = %2 мкФ (имеющиеся)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="164"/>
        <source>: L = %1 µH, C = %2 µF</source>
        <translation>: L = %1 мкГн, C = %2 мкФ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="167"/>
        <source>, DCR %1</source>
        <translation>, DCR %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="169"/>
        <source>, Zobel %1 + %2 µF</source>
        <translation>, цепь Цобеля %1 + %2 мкФ</translation>
    </message>
    <message numerus="yes">
        <location filename="../DesignerWindow.cpp" line="171"/>
        <source> (%n more curve(s) not drawn)</source>
        <translation>
            <numerusform> (ещё %n кривая не показана)</numerusform>
            <numerusform> (ещё %n кривые не показаны)</numerusform>
            <numerusform> (ещё %n кривых не показано)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="177"/>
        <source>no value</source>
        <translation>нет значения</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="179"/>
        <location filename="../DesignerWindow.cpp" line="660"/>
        <source>unbounded</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="179"/>
        <source>-unbounded</source>
        <translation>-не ограничено</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="182"/>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="183"/>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="194"/>
        <source>%1: %2 at F</source>
        <translation>%1: %2 на F</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="197"/>
        <source>, highest %1 at %2</source>
        <translation>, наибольшее %1 на %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../DesignerWindow.cpp" line="204"/>
        <source>%n more curve(s) not drawn</source>
        <translation>
            <numerusform>ещё %n кривая не показана</numerusform>
            <numerusform>ещё %n кривые не показаны</numerusform>
            <numerusform>ещё %n кривых не показано</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTableWords</name>
    <message>
        <location filename="../ResultTables.cpp" line="18"/>
        <source>unbounded</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="20"/>
        <source>-unbounded</source>
        <translation>-не ограничено</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="22"/>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="24"/>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="29"/>
        <source>Load (Ω)</source>
        <translation>Нагрузка (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="29"/>
        <location filename="../ResultTables.cpp" line="98"/>
        <location filename="../ResultTables.cpp" line="232"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="30"/>
        <location filename="../ResultTables.cpp" line="98"/>
        <location filename="../ResultTables.cpp" line="232"/>
        <source>f0 (Hz)</source>
        <translation>f0 (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="30"/>
        <source>Gain at F (dB)</source>
        <translation>Усиление на F (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="31"/>
        <source>−3 dB (Hz)</source>
        <translation>−3 дБ (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="31"/>
        <source>Peak (dB)</source>
        <translation>Пик (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="32"/>
        <source>Peak at (Hz)</source>
        <translation>Пик на (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="42"/>
        <location filename="../ResultTables.cpp" line="142"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="44"/>
        <source>flat</source>
        <translation>плоская</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="66"/>
        <source>With a DCR of %1 Ω in each inductor.</source>
        <translation>С DCR %1 Ом в каждом дросселе.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="67"/>
        <location filename="../ResultTables.cpp" line="118"/>
        <source>Without DCR.</source>
        <translation>Без DCR.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="73"/>
        <source>Split, C across the load</source>
        <translation>Разделение, C параллельно нагрузке</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="75"/>
        <source>Split, C from each side to ground</source>
        <translation>Разделение, C с каждой стороны на землю</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="79"/>
        <location filename="../ResultTables.cpp" line="213"/>
        <source>In hand</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="95"/>
        <source>Bridge</source>
        <translation>Мост</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="96"/>
        <location filename="../ResultTables.cpp" line="134"/>
        <location filename="../ResultTables.cpp" line="272"/>
        <source>Layout</source>
        <translation>Схема</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="96"/>
        <source>L per leg (µH)</source>
        <translation>L на плечо (мкГн)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="97"/>
        <source>C across (µF)</source>
        <translation>C параллельно (мкФ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="97"/>
        <source>C to ground (µF)</source>
        <translation>C на землю (мкФ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="100"/>
        <source>%1 modulation. The filter split over two legs is L/2 per leg and C across the load or 2C from each side to ground; f0 and Q are the differential mode&apos;s at the nominal load, lossless.</source>
        <translation>Модуляция %1. Фильтр, разделённый на два плеча: L/2 на плечо и C параллельно нагрузке или 2C с каждой стороны на землю; f0 и Q — дифференциального режима при номинальной нагрузке, без потерь.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="109"/>
        <source>  Butterworth</source>
        <translation>  Баттерворт</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="116"/>
        <source>With a DCR of %1 Ω in the two legs.</source>
        <translation>С DCR %1 Ом в двух плечах.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="125"/>
        <source>Bridge in hand: loads</source>
        <translation>Мост в наличии: нагрузки</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="125"/>
        <source>Bridge: loads</source>
        <translation>Мост: нагрузки</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="127"/>
        <source>Across the bridge in hand.</source>
        <translation>На мосту в наличии.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="128"/>
        <source>Across the bridge, either split.</source>
        <translation>На мосту, при любом разделении.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="133"/>
        <source>Common mode</source>
        <translation>Синфазный режим</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="134"/>
        <source>f_cm (Hz)</source>
        <translation>f_cm (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="134"/>
        <source>Q_cm</source>
        <translation>Q_cm</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="144"/>
        <source>%1: a capacitor across the load alone filters no common mode.</source>
        <translation>%1: конденсатор параллельно нагрузке сам по себе не фильтрует синфазную составляющую.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="151"/>
        <source>%1: f_cm lands on the filter&apos;s own f0, %2 Hz, at the top of its pass band.</source>
        <translation>%1: f_cm совпадает с собственной f0 фильтра, %2 Гц, на верхнем краю полосы пропускания.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="156"/>
        <source>Both outputs moving together.</source>
        <translation>Оба выхода движутся вместе.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="171"/>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="171"/>
        <source>Figure</source>
        <translation>Величина</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="171"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="172"/>
        <source>Load resistance R (Ω)</source>
        <translation>Сопротивление нагрузки R (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="173"/>
        <source>Cut-off frequency F (Hz)</source>
        <translation>Частота среза F (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="174"/>
        <source>f0 at R, lossless, parts in hand (Hz)</source>
        <translation>f0 при R, без потерь, детали в наличии (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="175"/>
        <source>f0 at R, lossless (Hz)</source>
        <translation>f0 при R, без потерь (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="177"/>
        <source>Q at R, lossless, parts in hand</source>
        <translation>Q при R, без потерь, детали в наличии</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="178"/>
        <source>Q at R, lossless</source>
        <translation>Q при R, без потерь</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="182"/>
        <source>DCR of each inductor (Ω)</source>
        <translation>DCR каждого дросселя (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="185"/>
        <source>Bridge: DCR of the two legs (Ω)</source>
        <translation>Мост: DCR двух плеч (Ом)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="190"/>
        <source>Switching frequency fsw (Hz)</source>
        <translation>Частота переключения fsw (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="191"/>
        <source>Attenuation at fsw, nominal load (dB)</source>
        <translation>Ослабление на fsw, номинальная нагрузка (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="194"/>
        <source>Bridge: differential ripple at (Hz)</source>
        <translation>Мост: дифференциальные пульсации на (Гц)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="199"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="200"/>
        <location filename="../ResultTables.cpp" line="231"/>
        <source>L (µH)</source>
        <translation>L (мкГн)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="200"/>
        <location filename="../ResultTables.cpp" line="231"/>
        <source>C (µF)</source>
        <translation>C (мкФ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="203"/>
        <source>Korvane&apos;s window shows</source>
        <translation>Окно Korvane показывает</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="206"/>
        <source>Stored value</source>
        <translation>Сохранённое значение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="207"/>
        <source>Butterworth</source>
        <translation>Баттерворт</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="209"/>
        <source>Stored vs Butterworth (%)</source>
        <translation>Сохранённое к Баттерворту (%)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="215"/>
        <source>In hand vs Butterworth (%)</source>
        <translation>В наличии к Баттерворту (%)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="221"/>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="222"/>
        <source>The parts in hand.</source>
        <translation>Детали в наличии.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="230"/>
        <source>Standard values</source>
        <translation>Стандартные номиналы</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="234"/>
        <source>Series %1.</source>
        <translation>Ряд %1.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="242"/>
        <source>nearest</source>
        <translation>ближайшие</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="244"/>
        <source>best neighbour</source>
        <translation>лучшие соседние</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="249"/>
        <source>No neighbouring pair has f0 within 10 % of F.</source>
        <translation>Ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="250"/>
        <source>%1: no neighbouring pair has f0 within 10 % of F.</source>
        <translation>%1: ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="258"/>
        <source>BTL, C across</source>
        <translation>BTL, C параллельно</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="259"/>
        <source>BTL, C to ground</source>
        <translation>BTL, C на землю</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="263"/>
        <source>BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode.</source>
        <translation>BTL: L на плечо и установленный конденсатор, f0 и Q дифференциального режима.</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="271"/>
        <source>Switching</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="272"/>
        <source>Differential (dB)</source>
        <translation>Дифференциальное (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="273"/>
        <source>Common mode (dB)</source>
        <translation>Синфазное (дБ)</translation>
    </message>
    <message>
        <location filename="../ResultTables.cpp" line="275"/>
        <source>Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz.</source>
        <translation>На мосту, %1: дифференциальные пульсации на %2 Гц, синфазные на %3 Гц.</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TDesignerWindow</name>
    <message>
        <location filename="../DesignerWindow.cpp" line="234"/>
        <source>%1: %2 Hz, %3 dB</source>
        <translation>%1: %2 Гц, %3 дБ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="246"/>
        <location filename="../DesignerWindow.cpp" line="247"/>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="281"/>
        <source>Export the report as text</source>
        <translation>Сохранение отчёта как текста</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="281"/>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="285"/>
        <source>Export the report as JSON</source>
        <translation>Сохранение отчёта как JSON</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="285"/>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="289"/>
        <source>Export the chart as SVG</source>
        <translation>Сохранение графика как SVG</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="289"/>
        <source>SVG images (*.svg)</source>
        <translation>Изображения SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="293"/>
        <source>Export the chart as PNG</source>
        <translation>Сохранение графика как PNG</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="293"/>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Not a number, nor “open”: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation type="vanished">Не число и не «open»: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="424"/>
        <source>Not a number: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation>Не число: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="428"/>
        <source>Must be above zero.</source>
        <translation>Должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Must be zero or more.</source>
        <translation type="vanished">Должно быть не меньше нуля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="430"/>
        <source>Out of range.</source>
        <translation>Вне допустимого диапазона.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="443"/>
        <source>Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or “open”, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное сопротивление в омах, громкоговоритель как омы+мкГн (8+68uH) или «open», с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="453"/>
        <source>Must be E6, E12 or E24.</source>
        <translation>Должен быть E6, E12 или E24.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="432"/>
        <source>Korvane cannot compute this R and F: %1</source>
        <translation>Korvane не может рассчитать эти R и F: %1</translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, or “open”, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужно положительное сопротивление в омах или «open», с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="216"/>
        <source>C&amp;hart of:</source>
        <translation>&amp;График для:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="219"/>
        <source>Chart of</source>
        <translation>График для</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="239"/>
        <source>%1: %2 Hz, %3°</source>
        <translation>%1: %2 Гц, %3°</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="447"/>
        <location filename="../DesignerWindow.cpp" line="472"/>
        <source>Needs a resistance of 0 ohms or more, with “%1” as the decimal separator.</source>
        <translation>Нужно сопротивление 0 Ом или больше, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="450"/>
        <source>Needs a positive frequency in hertz, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная частота в герцах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="455"/>
        <source>Must be AD or BD.</source>
        <translation>Должна быть AD или BD.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="458"/>
        <source>Needs a positive inductance in microhenries, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная индуктивность в микрогенри, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="465"/>
        <source>Needs a positive capacitance in microfarads, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная ёмкость в микрофарадах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="469"/>
        <source>Needs a positive voltage in volts, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное напряжение в вольтах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="475"/>
        <source>Needs a positive resistance in ohms, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное сопротивление в омах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="479"/>
        <source>Needs a tolerance in per cent, above 0 and below 100, with “%1” as the decimal separator.</source>
        <translation>Нужен допуск в процентах, больше 0 и меньше 100, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="492"/>
        <source>Give the capacitor in hand too.</source>
        <translation>Укажите и конденсатор в наличии.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="494"/>
        <source>Give the inductor in hand too.</source>
        <translation>Укажите и дроссель в наличии.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="496"/>
        <source>Give a capacitor across or to ground too.</source>
        <translation>Укажите и конденсатор параллельно или на землю.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="498"/>
        <source>Give the Zobel network&apos;s capacitor too.</source>
        <translation>Укажите и конденсатор цепи Зобеля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="500"/>
        <source>Give the Zobel network&apos;s resistor too.</source>
        <translation>Укажите и резистор цепи Зобеля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="502"/>
        <source>Give the inductor per leg too.</source>
        <translation>Укажите и дроссель на плечо.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="539"/>
        <source>Not above F: the filter does not attenuate the ripple at fsw.</source>
        <translation>Не выше F: фильтр не ослабляет пульсации на fsw.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="549"/>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="551"/>
        <source>Correct the marked field to see the results.</source>
        <translation>Исправьте отмеченное поле, чтобы увидеть результаты.</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="vanished">Однотактный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="664"/>
        <source>Gain (dB)</source>
        <translation>Усиление (дБ)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="665"/>
        <source>Phase (°)</source>
        <translation>Фаза (°)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="699"/>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="702"/>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="708"/>
        <location filename="../DesignerWindow.cpp" line="716"/>
        <location filename="../DesignerWindow.cpp" line="724"/>
        <source>Nothing exported: correct the marked fields first.</source>
        <translation>Ничего не сохранено: сначала исправьте отмеченные поля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="732"/>
        <source>The chart could not be drawn.</source>
        <translation>Не удалось нарисовать график.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="741"/>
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
        <source>Load %1, ohms or open</source>
        <translation type="vanished">Нагрузка %1, омы или open</translation>
    </message>
    <message>
        <source>ohms or open</source>
        <translation type="vanished">омы или open</translation>
    </message>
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
    <name>korvane::designer::TReportView</name>
    <message>
        <location filename="../ReportView.cpp" line="108"/>
        <source>Report table %1</source>
        <translation>Таблица отчёта %1</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResponseChart</name>
    <message>
        <location filename="../ResponseChart.cpp" line="104"/>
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
