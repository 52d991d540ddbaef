<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesignerWindow</name>
    <message>
        <location filename="../DesignerWindow.ui" line="6"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="601"/>
        <source>Korvane Designer</source>
        <translation>Korvane — проектировщик</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="15"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="610"/>
        <source>Inputs</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="24"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="612"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="30"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="613"/>
        <source>&amp;R:</source>
        <translation>&amp;R:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="36"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="615"/>
        <source>R, load resistance in ohms</source>
        <translation>R, сопротивление нагрузки в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="37"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="618"/>
        <source>The nominal load resistance, read as Korvane&apos;s window reads it</source>
        <translation>Номинальное сопротивление нагрузки, читается так же, как в окне Korvane</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="42"/>
        <location filename="../DesignerWindow.ui" line="91"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="620"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="637"/>
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="54"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="621"/>
        <source>F (cu&amp;t-off):</source>
        <translation>F (&amp;срез):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="60"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="623"/>
        <source>F, cut-off frequency in hertz</source>
        <translation>F, частота среза в герцах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="61"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="626"/>
        <source>The cut-off frequency</source>
        <translation>Частота среза</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="66"/>
        <location filename="../DesignerWindow.ui" line="216"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="628"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="680"/>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="78"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="629"/>
        <source>&amp;DCR:</source>
        <translation>&amp;DCR:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="84"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="630"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="85"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="632"/>
        <source>DCR, resistance of each inductor in ohms</source>
        <translation>DCR, сопротивление каждого дросселя в омах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="86"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="635"/>
        <source>The series resistance of each inductor; empty for none</source>
        <translation>Последовательное сопротивление каждого дросселя; пусто — нет</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="103"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="638"/>
        <source>S&amp;eries:</source>
        <translation>Р&amp;яд:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="112"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="641"/>
        <source>Series of standard values</source>
        <translation>Ряд стандартных номиналов</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="113"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="644"/>
        <source>The E series the standard parts are chosen from</source>
        <translation>Ряд E, из которого выбираются стандартные номиналы</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="133"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="647"/>
        <source>&amp;Loads</source>
        <translation>&amp;Нагрузки</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="137"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="649"/>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="145"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="651"/>
        <source>Output stage</source>
        <translation>Выходной каскад</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="151"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="652"/>
        <source>&amp;Output:</source>
        <translation>&amp;Выход:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="157"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="653"/>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="158"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="654"/>
        <source>Bridge (BTL)</source>
        <translation>Мост (BTL)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="159"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="657"/>
        <source>Output: single-ended or bridge</source>
        <translation>Выход: однотактный или мостовой</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="160"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="660"/>
        <source>A single-ended output, or a bridge-tied load with an inductor in each leg</source>
        <translation>Однотактный выход или мостовая нагрузка с дросселем в каждом плече</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="177"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="663"/>
        <source>&amp;Modulation:</source>
        <translation>&amp;Модуляция:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="185"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="666"/>
        <source>Modulation of the bridge</source>
        <translation>Модуляция моста</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="186"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="669"/>
        <source>How the bridge switches: AD, or BD with both outputs in phase</source>
        <translation>Как переключается мост: AD, или BD с обоими выходами в фазе</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="203"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="672"/>
        <source>fs&amp;w:</source>
        <translation>fs&amp;w:</translation>
    </message>
    <message>
        <source>f&amp;sw:</source>
        <translation>f&amp;sw:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="209"/>
        <location filename="../DesignerWindow.ui" line="243"/>
        <location filename="../DesignerWindow.ui" line="268"/>
        <location filename="../DesignerWindow.ui" line="293"/>
        <location filename="../DesignerWindow.ui" line="318"/>
        <location filename="../DesignerWindow.ui" line="343"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="673"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="683"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="692"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="701"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="710"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="719"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="210"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="675"/>
        <source>fsw, switching frequency in hertz</source>
        <translation>fsw, частота переключения в герцах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="211"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="678"/>
        <source>The switching frequency; empty for none</source>
        <translation>Частота переключения; пусто — не задана</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="231"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="681"/>
        <source>Parts i&amp;n hand</source>
        <translation>Детали в на&amp;личии</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="237"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="682"/>
        <source>L (&amp;inductor):</source>
        <translation>L (&amp;индуктивность):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="244"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="685"/>
        <source>Inductor in hand in microhenries</source>
        <translation>Дроссель в наличии, в микрогенри</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="245"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="688"/>
        <source>An inductor you have, analysed with the capacitor below</source>
        <translation>Имеющийся дроссель, рассчитывается с конденсатором ниже</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="250"/>
        <location filename="../DesignerWindow.ui" line="300"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="690"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="708"/>
        <source>µH</source>
        <translation>мкГн</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="262"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="691"/>
        <source>C (&amp;capacitor):</source>
        <translation>C (&amp;ёмкость):</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="269"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="694"/>
        <source>Capacitor in hand in microfarads</source>
        <translation>Конденсатор в наличии, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="270"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="697"/>
        <source>A capacitor you have, analysed with the inductor above</source>
        <translation>Имеющийся конденсатор, рассчитывается с дросселем выше</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="275"/>
        <location filename="../DesignerWindow.ui" line="325"/>
        <location filename="../DesignerWindow.ui" line="350"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="699"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="717"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="726"/>
        <source>µF</source>
        <translation>мкФ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="287"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="700"/>
        <source>L per le&amp;g:</source>
        <translation>L на пле&amp;чо:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="294"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="703"/>
        <source>Bridge in hand: inductor per leg in microhenries</source>
        <translation>Мост в наличии: дроссель на плечо, в микрогенри</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="295"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="706"/>
        <source>A bridge as built: the inductor in each leg</source>
        <translation>Собранный мост: дроссель в каждом плече</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="312"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="709"/>
        <source>C acro&amp;ss:</source>
        <translation>C &amp;параллельно:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="319"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="712"/>
        <source>Bridge in hand: capacitor across the load in microfarads</source>
        <translation>Мост в наличии: конденсатор параллельно нагрузке, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="320"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="715"/>
        <source>A bridge as built: the capacitor across the load; empty when not fitted</source>
        <translation>Собранный мост: конденсатор параллельно нагрузке; пусто, если не установлен</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="337"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="718"/>
        <source>C to gro&amp;und:</source>
        <translation>C на з&amp;емлю:</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="344"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="721"/>
        <source>Bridge in hand: capacitor from each side to ground in microfarads</source>
        <translation>Мост в наличии: конденсатор с каждой стороны на землю, в микрофарадах</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="345"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="724"/>
        <source>A bridge as built: the capacitor from each side to ground; empty when not fitted</source>
        <translation>Собранный мост: конденсатор с каждой стороны на землю; пусто, если не установлен</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="370"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="728"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="376"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="730"/>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="385"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="732"/>
        <source>Magnitude response chart</source>
        <translation>График АЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="389"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="735"/>
        <source>Phase response chart</source>
        <translation>График ФЧХ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="393"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="738"/>
        <source>Result tables</source>
        <translation>Таблицы результатов</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="405"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="740"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="422"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="602"/>
        <source>Export report as &amp;text…</source>
        <translation>Сохранить отчёт как &amp;текст…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="426"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="603"/>
        <source>Export report as &amp;JSON…</source>
        <translation>Сохранить отчёт как &amp;JSON…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="430"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="604"/>
        <source>Export chart as &amp;SVG…</source>
        <translation>Сохранить график как &amp;SVG…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="434"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="605"/>
        <source>Export chart as &amp;PNG…</source>
        <translation>Сохранить график как &amp;PNG…</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="438"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="606"/>
        <source>&amp;Copy as command</source>
        <translation>&amp;Копировать как команду</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="442"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="607"/>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.ui" line="446"/>
        <location filename="../../../build-designer18/src/designer/korvane_designer_autogen/include/ui_DesignerWindow.h" line="608"/>
        <source>Add a &amp;load</source>
        <translation>Добавить &amp;нагрузку</translation>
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
        <location filename="../DesignerWindow.cpp" line="80"/>
        <source>%1: %2 Hz, %3 dB</source>
        <translation>%1: %2 Гц, %3 дБ</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="101"/>
        <source>Export the report as text</source>
        <translation>Сохранение отчёта как текста</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="101"/>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="105"/>
        <source>Export the report as JSON</source>
        <translation>Сохранение отчёта как JSON</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="105"/>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="109"/>
        <source>Export the chart as SVG</source>
        <translation>Сохранение графика как SVG</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="109"/>
        <source>SVG images (*.svg)</source>
        <translation>Изображения SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="113"/>
        <source>Export the chart as PNG</source>
        <translation>Сохранение графика как PNG</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="113"/>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Not a number, nor “open”: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation>Не число и не «open»: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="233"/>
        <source>Not a number: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation>Не число: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="237"/>
        <source>Must be above zero.</source>
        <translation>Должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Must be zero or more.</source>
        <translation>Должно быть не меньше нуля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="239"/>
        <source>Out of range.</source>
        <translation>Вне допустимого диапазона.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="260"/>
        <source>Must be E6, E12 or E24.</source>
        <translation>Должен быть E6, E12 или E24.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="241"/>
        <source>Korvane cannot compute this R and F: %1</source>
        <translation>Korvane не может рассчитать эти R и F: %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="250"/>
        <source>Needs a positive resistance in ohms, or “open”, with “%1” as the decimal separator.</source>
        <translation>Нужно положительное сопротивление в омах или «open», с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="254"/>
        <source>Needs a resistance of 0 ohms or more, with “%1” as the decimal separator.</source>
        <translation>Нужно сопротивление 0 Ом или больше, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="257"/>
        <source>Needs a positive frequency in hertz, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная частота в герцах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="262"/>
        <source>Must be AD or BD.</source>
        <translation>Должна быть AD или BD.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="268"/>
        <source>Needs a positive inductance in microhenries, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная индуктивность в микрогенри, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="277"/>
        <source>Needs a positive capacitance in microfarads, with “%1” as the decimal separator.</source>
        <translation>Нужна положительная ёмкость в микрофарадах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="290"/>
        <source>Give the capacitor in hand too.</source>
        <translation>Укажите и конденсатор в наличии.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="292"/>
        <source>Give the inductor in hand too.</source>
        <translation>Укажите и дроссель в наличии.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="294"/>
        <source>Give a capacitor across or to ground too.</source>
        <translation>Укажите и конденсатор параллельно или на землю.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="296"/>
        <source>Give the inductor per leg too.</source>
        <translation>Укажите и дроссель на плечо.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="333"/>
        <source>Not above F: the filter does not attenuate the ripple at fsw.</source>
        <translation>Не выше F: фильтр не ослабляет пульсации на fsw.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="397"/>
        <source>Gain (dB)</source>
        <translation>Усиление (дБ)</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="450"/>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="453"/>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="459"/>
        <location filename="../DesignerWindow.cpp" line="467"/>
        <location filename="../DesignerWindow.cpp" line="475"/>
        <source>Nothing exported: correct the marked fields first.</source>
        <translation>Ничего не сохранено: сначала исправьте отмеченные поля.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="483"/>
        <source>The chart could not be drawn.</source>
        <translation>Не удалось нарисовать график.</translation>
    </message>
    <message>
        <location filename="../DesignerWindow.cpp" line="492"/>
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
        <location filename="../LoadList.cpp" line="142"/>
        <source>Load %1, ohms or open</source>
        <translation>Нагрузка %1, омы или open</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="143"/>
        <source>ohms or open</source>
        <translation>омы или open</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="145"/>
        <source>Remove load %1</source>
        <translation>Удалить нагрузку %1</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="151"/>
        <source>None given: R, R/2, 2R and open.</source>
        <translation>Не заданы: R, R/2, 2R и обрыв (open).</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="152"/>
        <source>&amp;Add a load</source>
        <translation>&amp;Добавить нагрузку</translation>
    </message>
    <message>
        <location filename="../LoadList.cpp" line="153"/>
        <source>Add a load</source>
        <translation>Добавить нагрузку</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResponseChart</name>
    <message>
        <location filename="../ResponseChart.cpp" line="67"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResultTableView</name>
    <message>
        <location filename="../ResultTableView.cpp" line="112"/>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <location filename="../ResultTableView.cpp" line="114"/>
        <source>Copy the &amp;whole table</source>
        <translation>Копировать &amp;всю таблицу</translation>
    </message>
</context>
</TS>
