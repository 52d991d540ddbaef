<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Korvane Designer</source>
        <translation>Korvane — проектировщик</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>&amp;R:</source>
        <translation>&amp;R:</translation>
    </message>
    <message>
        <source>R, load resistance in ohms</source>
        <translation>R, сопротивление нагрузки в омах</translation>
    </message>
    <message>
        <source>The nominal load resistance, read as Korvane&apos;s window reads it</source>
        <translation>Номинальное сопротивление нагрузки, читается так же, как в окне Korvane</translation>
    </message>
    <message>
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>F (cu&amp;t-off):</source>
        <translation>F (&amp;срез):</translation>
    </message>
    <message>
        <source>F, cut-off frequency in hertz</source>
        <translation>F, частота среза в герцах</translation>
    </message>
    <message>
        <source>The cut-off frequency</source>
        <translation>Частота среза</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>&amp;DCR:</source>
        <translation>&amp;DCR:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>DCR, resistance of each inductor in ohms</source>
        <translation>DCR, сопротивление каждого дросселя в омах</translation>
    </message>
    <message>
        <source>The series resistance of each inductor; empty for none</source>
        <translation>Последовательное сопротивление каждого дросселя; пусто — нет</translation>
    </message>
    <message>
        <source>S&amp;eries:</source>
        <translation>Р&amp;яд:</translation>
    </message>
    <message>
        <source>Series of standard values</source>
        <translation>Ряд стандартных номиналов</translation>
    </message>
    <message>
        <source>The E series the standard parts are chosen from</source>
        <translation>Ряд E, из которого выбираются стандартные номиналы</translation>
    </message>
    <message>
        <source>&amp;Loads</source>
        <translation>&amp;Нагрузки</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <source>Output stage</source>
        <translation>Выходной каскад</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>&amp;Выход:</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <source>Bridge (BTL)</source>
        <translation>Мост (BTL)</translation>
    </message>
    <message>
        <source>Output: single-ended or bridge</source>
        <translation>Выход: однотактный или мостовой</translation>
    </message>
    <message>
        <source>A single-ended output, or a bridge-tied load with an inductor in each leg</source>
        <translation>Однотактный выход или мостовая нагрузка с дросселем в каждом плече</translation>
    </message>
    <message>
        <source>&amp;Modulation:</source>
        <translation>&amp;Модуляция:</translation>
    </message>
    <message>
        <source>Modulation of the bridge</source>
        <translation>Модуляция моста</translation>
    </message>
    <message>
        <source>How the bridge switches: AD, or BD with both outputs in phase</source>
        <translation>Как переключается мост: AD, или BD с обоими выходами в фазе</translation>
    </message>
    <message>
        <source>fs&amp;w:</source>
        <translation>fs&amp;w:</translation>
    </message>
    <message>
        <source>C across (&amp;x):</source>
        <translation>C п&amp;араллельно:</translation>
    </message>
    <message>
        <source>f&amp;sw:</source>
        <translation type="vanished">f&amp;sw:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>fsw, switching frequency in hertz</source>
        <translation>fsw, частота переключения в герцах</translation>
    </message>
    <message>
        <source>The switching frequency; empty for none</source>
        <translation>Частота переключения; пусто — не задана</translation>
    </message>
    <message>
        <source>Parts i&amp;n hand</source>
        <translation>Детали в на&amp;личии</translation>
    </message>
    <message>
        <source>L (&amp;inductor):</source>
        <translation>L (&amp;индуктивность):</translation>
    </message>
    <message>
        <source>Inductor in hand in microhenries</source>
        <translation>Дроссель в наличии, в микрогенри</translation>
    </message>
    <message>
        <source>An inductor you have, analysed with the capacitor below</source>
        <translation>Имеющийся дроссель, рассчитывается с конденсатором ниже</translation>
    </message>
    <message>
        <source>µH</source>
        <translation>мкГн</translation>
    </message>
    <message>
        <source>C (&amp;capacitor):</source>
        <translation>C (&amp;ёмкость):</translation>
    </message>
    <message>
        <source>Capacitor in hand in microfarads</source>
        <translation>Конденсатор в наличии, в микрофарадах</translation>
    </message>
    <message>
        <source>A capacitor you have, analysed with the inductor above</source>
        <translation>Имеющийся конденсатор, рассчитывается с дросселем выше</translation>
    </message>
    <message>
        <source>µF</source>
        <translation>мкФ</translation>
    </message>
    <message>
        <source>L per le&amp;g:</source>
        <translation>L на пле&amp;чо:</translation>
    </message>
    <message>
        <source>Bridge in hand: inductor per leg in microhenries</source>
        <translation>Мост в наличии: дроссель на плечо, в микрогенри</translation>
    </message>
    <message>
        <source>A bridge as built: the inductor in each leg</source>
        <translation>Собранный мост: дроссель в каждом плече</translation>
    </message>
    <message>
        <source>C acro&amp;ss:</source>
        <translation type="vanished">C &amp;параллельно:</translation>
    </message>
    <message>
        <source>Bridge in hand: capacitor across the load in microfarads</source>
        <translation>Мост в наличии: конденсатор параллельно нагрузке, в микрофарадах</translation>
    </message>
    <message>
        <source>A bridge as built: the capacitor across the load; empty when not fitted</source>
        <translation>Собранный мост: конденсатор параллельно нагрузке; пусто, если не установлен</translation>
    </message>
    <message>
        <source>C to gro&amp;und:</source>
        <translation>C на з&amp;емлю:</translation>
    </message>
    <message>
        <source>Bridge in hand: capacitor from each side to ground in microfarads</source>
        <translation>Мост в наличии: конденсатор с каждой стороны на землю, в микрофарадах</translation>
    </message>
    <message>
        <source>A bridge as built: the capacitor from each side to ground; empty when not fitted</source>
        <translation>Собранный мост: конденсатор с каждой стороны на землю; пусто, если не установлен</translation>
    </message>
    <message>
        <source>Supply, Zobel network, tolerances</source>
        <translation>Питание, цепь Зобеля, допуски</translation>
    </message>
    <message>
        <source>Supply &amp;PVCC:</source>
        <translation>&amp;Питание PVCC:</translation>
    </message>
    <message>
        <source>Supply PVCC in volts</source>
        <translation>Питание PVCC в вольтах</translation>
    </message>
    <message>
        <source>The power stage&apos;s supply: the parts&apos; ratings</source>
        <translation>Питание выходного каскада: номиналы деталей</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>&amp;Switch rds:</source>
        <translation>rds &amp;ключа:</translation>
    </message>
    <message>
        <source>Switch on-resistance rds in ohms</source>
        <translation>Сопротивление открытого ключа rds в омах</translation>
    </message>
    <message>
        <source>Each switch&apos;s on-resistance</source>
        <translation>Сопротивление каждого открытого ключа</translation>
    </message>
    <message>
        <source>Zo&amp;bel R:</source>
        <translation>R &amp;Зобеля:</translation>
    </message>
    <message>
        <source>Zobel network resistance in ohms</source>
        <translation>Сопротивление цепи Зобеля в омах</translation>
    </message>
    <message>
        <source>Suggest for the loudspeaker</source>
        <translation>Предложить для громкоговорителя</translation>
    </message>
    <message>
        <source>Suggest a Zobel network for the first loudspeaker</source>
        <translation>Предложить цепь Зобеля для первого громкоговорителя</translation>
    </message>
    <message>
        <source>Fills in R_e and L_e / R_e² of the first loudspeaker among the loads</source>
        <translation>Заполняет R_e и L_e / R_e² первого громкоговорителя среди нагрузок</translation>
    </message>
    <message>
        <source>A Zobel network across the load: its resistor</source>
        <translation>Цепь Зобеля параллельно нагрузке: её резистор</translation>
    </message>
    <message>
        <source>&amp;Zobel C:</source>
        <translation>C З&amp;обеля:</translation>
    </message>
    <message>
        <source>Zobel network capacitance in microfarads</source>
        <translation>Ёмкость цепи Зобеля в микрофарадах</translation>
    </message>
    <message>
        <source>A Zobel network across the load: its capacitor</source>
        <translation>Цепь Зобеля параллельно нагрузке: её конденсатор</translation>
    </message>
    <message>
        <source>L tolerance:</source>
        <translation type="vanished">Допуск L:</translation>
    </message>
    <message>
        <source>Inductor tolerance in per cent</source>
        <translation>Допуск дросселей в процентах</translation>
    </message>
    <message>
        <source>The inductors&apos; tolerance: the four corners</source>
        <translation>Допуск дросселей: четыре крайних случая</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>C tolerance:</source>
        <translation type="vanished">Допуск C:</translation>
    </message>
    <message>
        <source>Capacitor tolerance in per cent</source>
        <translation>Допуск конденсаторов в процентах</translation>
    </message>
    <message>
        <source>The capacitors&apos; tolerance: the four corners</source>
        <translation>Допуск конденсаторов: четыре крайних случая</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <source>Magnitude response chart</source>
        <translation>График АЧХ</translation>
    </message>
    <message>
        <source>Phase response chart</source>
        <translation>График ФЧХ</translation>
    </message>
    <message>
        <source>Result tables</source>
        <translation>Таблицы результатов</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Export report as &amp;text…</source>
        <translation>Сохранить отчёт как &amp;текст…</translation>
    </message>
    <message>
        <source>Export report as &amp;JSON…</source>
        <translation>Сохранить отчёт как &amp;JSON…</translation>
    </message>
    <message>
        <source>Export chart as &amp;SVG…</source>
        <translation>Сохранить график как &amp;SVG…</translation>
    </message>
    <message>
        <source>Export chart as &amp;PNG…</source>
        <translation>Сохранить график как &amp;PNG…</translation>
    </message>
    <message>
        <source>&amp;Copy as command</source>
        <translation>&amp;Копировать как команду</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Add a &amp;load</source>
        <translation>Добавить &amp;нагрузку</translation>
    </message>
    <message>
        <source>L tolerance (&amp;v):</source>
        <translation>Допуск L (&amp;у):</translation>
    </message>
    <message>
        <source>C tolerance (&amp;k):</source>
        <translation>Допуск C (&amp;т):</translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation>Ошибки ввода</translation>
    </message>
    <message>
        <source>Every input is good.</source>
        <translation>Все значения в порядке.</translation>
    </message>
    <message>
        <source>Pass band chart</source>
        <translation>График полосы пропускания</translation>
    </message>
    <message>
        <source>L(I) curve (&amp;j):</source>
        <translation>К&amp;ривая L(I):</translation>
    </message>
    <message>
        <source>Inductor curve: L against DC current, points L@I</source>
        <translation>Кривая дросселя: L в зависимости от постоянного тока, точки L@I</translation>
    </message>
    <message>
        <source>The inductor in hand&apos;s L against its DC current (or each leg&apos;s), as points L@I: 10uH@0A,9.2uH@4A, or where the decimal separator is a comma, parted by semicolons: 10uH@0A;9,2uH@4A. L is taken at the peak current, with the supply</source>
        <translation>L имеющегося дросселя (или дросселя каждого плеча) в зависимости от его постоянного тока, точками L@I: 10uH@0A,9.2uH@4A, а где десятичный разделитель — запятая, через точку с запятой: 10uH@0A;9,2uH@4A. L берётся при пиковом токе, с заданным питанием</translation>
    </message>
    <message>
        <source>C(V) curve (&amp;q):</source>
        <translation>Кривая C(V) (&amp;ж):</translation>
    </message>
    <message>
        <source>Capacitor curve: C against DC voltage, points C@V</source>
        <translation>Кривая конденсатора: C в зависимости от постоянного напряжения, точки C@V</translation>
    </message>
    <message>
        <source>The capacitor in hand&apos;s C against its DC voltage (in a bridge, each one to ground), as points C@V: 1uF@0V,0.62uF@12V, or where the decimal separator is a comma, parted by semicolons: 1uF@0V;0,62uF@12V. C is taken at PVCC/2, with the supply</source>
        <translation>C имеющегося конденсатора (в мосту — каждого на землю) в зависимости от его постоянного напряжения, точками C@V: 1uF@0V,0.62uF@12V, а где десятичный разделитель — запятая, через точку с запятой: 1uF@0V;0,62uF@12V. C берётся при PVCC/2, с заданным питанием</translation>
    </message>
    <message>
        <source>Band top (&amp;y):</source>
        <translation>Верх полос&amp;ы:</translation>
    </message>
    <message>
        <source>Top of the band the ratings cover, in hertz</source>
        <translation>Верхняя граница полосы, которую покрывают номиналы, в герцах</translation>
    </message>
    <message>
        <source>The highest frequency the parts&apos; ratings cover; empty for F, and at most half of fsw</source>
        <translation>Наибольшая частота, которую покрывают номиналы деталей; пусто — F, и не больше половины fsw</translation>
    </message>
</context>
<context>
    <name>FieldMark</name>
    <message>
        <source>%1: %2</source>
        <comment>a field&apos;s name and its problem</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ReportKeys</name>
    <message>
        <source>Filter report for R = %1 ohm, F = %2 Hz</source>
        <translation>Отчёт о фильтре для R = %1 Ом, F = %2 Гц</translation>
    </message>
    <message>
        <source>L (uH)</source>
        <translation>L (мкГн)</translation>
    </message>
    <message>
        <source>C (uF)</source>
        <translation>C (мкФ)</translation>
    </message>
    <message>
        <source>Window shows</source>
        <translation>Окно показывает</translation>
    </message>
    <message>
        <source>Stored value</source>
        <translation>Сохранённое значение</translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation>Баттерворт</translation>
    </message>
    <message>
        <source>Stored vs Butterworth (%)</source>
        <translation>Сохранённое к Баттерворту (%)</translation>
    </message>
    <message>
        <source>In hand</source>
        <translation>В наличии</translation>
    </message>
    <message>
        <source>In hand vs Butterworth (%)</source>
        <translation>В наличии к Баттерворту (%)</translation>
    </message>
    <message>
        <source>Nominal load, lossless: f0 = %1 Hz, Q = %2</source>
        <translation>Номинальная нагрузка, без потерь: f0 = %1 Гц, Q = %2</translation>
    </message>
    <message>
        <source>Nominal load, lossless, parts in hand: f0 = %1 Hz, Q = %2</source>
        <translation>Номинальная нагрузка, без потерь, детали в наличии: f0 = %1 Гц, Q = %2</translation>
    </message>
    <message>
        <source>Zobel network across the load (across a bridge): %1 ohm + %2 uF, in every response below.</source>
        <translation>Цепь Зобеля параллельно нагрузке (и мосту): %1 Ом + %2 мкФ, во всех характеристиках ниже.</translation>
    </message>
    <message>
        <source>Chosen by --zobel auto for %1:</source>
        <translation>Выбрана по --zobel auto для %1:</translation>
    </message>
    <message>
        <source>R = R_e, C = L_e / R_e^2;</source>
        <translation>R = R_e, C = L_e / R_e^2;</translation>
    </message>
    <message>
        <source>R = R_e, C = (L_e + L_2) / R_e^2, approximate for the lossy coil;</source>
        <translation>R = R_e, C = (L_e + L_2) / R_e^2, приближённо для катушки с потерями;</translation>
    </message>
    <message>
        <source>nearest %1 parts: %2 ohm + %3 uF;</source>
        <translation>ближайшие детали %1: %2 Ом + %3 мкФ;</translation>
    </message>
    <message>
        <source>with it %1 % off R_e at F.</source>
        <translation>с ней %1 % от R_e на F.</translation>
    </message>
    <message>
        <source>DCR %1 ohm</source>
        <translation>DCR %1 Ом</translation>
    </message>
    <message>
        <source>no DCR</source>
        <translation>без DCR</translation>
    </message>
    <message>
        <source>Loads, %1:</source>
        <translation>Нагрузки, %1:</translation>
    </message>
    <message>
        <source>Loads, parts in hand, %1:</source>
        <translation>Нагрузки, детали в наличии, %1:</translation>
    </message>
    <message>
        <source>Load (ohm)</source>
        <translation>Нагрузка (Ом)</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>f0 (Hz)</source>
        <translation>f0 (Гц)</translation>
    </message>
    <message>
        <source>Gain at F (dB)</source>
        <translation>Усиление на F (дБ)</translation>
    </message>
    <message>
        <source>-3 dB (Hz)</source>
        <translation>−3 дБ (Гц)</translation>
    </message>
    <message>
        <source>Peak (dB)</source>
        <translation>Пик (дБ)</translation>
    </message>
    <message>
        <source>Peak at (Hz)</source>
        <translation>Пик на (Гц)</translation>
    </message>
    <message>
        <source>%1 + %2 uH</source>
        <translation>%1 + %2 мкГн</translation>
    </message>
    <message>
        <source>%1 + %2 uH, fs %3 Hz</source>
        <translation>%1 + %2 мкГн, fs %3 Гц</translation>
    </message>
    <message>
        <source>file %1</source>
        <translation>файл %1</translation>
    </message>
    <message>
        <source>File %1: measured %2 to %3 Hz; held below, the coil model above:</source>
        <translation>Файл %1: измерен от %2 до %3 Гц; ниже удержан, выше модель катушки:</translation>
    </message>
    <message>
        <source>  R_e %1 ohm, L_e %2 uH, R_2 %3 ohm, L_2 %4 uH.</source>
        <translation>  R_e %1 Ом, L_e %2 мкГн, R_2 %3 Ом, L_2 %4 мкГн.</translation>
    </message>
    <message>
        <source>Bridge-tied load (BTL), %1 modulation: the filter split over the two legs,
  L/2 per leg and C across the load or 2C from each side to ground:</source>
        <translation>Мостовая нагрузка (BTL), модуляция %1: фильтр разделён на два плеча, L/2 на плечо и C параллельно нагрузке или 2C с каждой стороны на землю:</translation>
    </message>
    <message>
        <source>L per leg (uH)</source>
        <translation>L на плечо (мкГн)</translation>
    </message>
    <message>
        <source>C across (uF)</source>
        <translation>C параллельно (мкФ)</translation>
    </message>
    <message>
        <source>C to ground (uF)</source>
        <translation>C на землю (мкФ)</translation>
    </message>
    <message>
        <source>Split, C across</source>
        <translation>Разделение, C параллельно</translation>
    </message>
    <message>
        <source>Split, C to ground</source>
        <translation>Разделение, C на землю</translation>
    </message>
    <message>
        <source>(f0 and Q: the differential mode at the nominal load, lossless)</source>
        <translation>(f0 и Q: дифференциальный режим при номинальной нагрузке, без потерь)</translation>
    </message>
    <message>
        <source>Loads across the bridge, either split, %1 in the two legs:</source>
        <translation>Нагрузки на мосту, при любом разделении, %1 в двух плечах:</translation>
    </message>
    <message>
        <source>Loads across the bridge in hand, %1 in the two legs:</source>
        <translation>Нагрузки на мосту из деталей в наличии, %1 в двух плечах:</translation>
    </message>
    <message>
        <source>Common mode (both outputs together), %1 per leg:</source>
        <translation>Синфазный режим (оба выхода вместе), %1 на плечо:</translation>
    </message>
    <message>
        <source>f_cm (Hz)</source>
        <translation>f_cm (Гц)</translation>
    </message>
    <message>
        <source>Q_cm</source>
        <translation>Q_cm</translation>
    </message>
    <message>
        <source>%1: a capacitor across the load filters no common mode.</source>
        <translation>%1: конденсатор параллельно нагрузке не фильтрует синфазную составляющую.</translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), the top of the pass band.</source>
        <translation type="vanished">%1: f_cm совпадает с f0 (%2 Гц), верхним краем полосы пропускания.</translation>
    </message>
    <message>
        <source>Standard values (%1):</source>
        <translation>Стандартные номиналы (%1):</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Ближайшие</translation>
    </message>
    <message>
        <source>Best neighbour</source>
        <translation>Лучшие соседние</translation>
    </message>
    <message>
        <source>%1, nearest</source>
        <translation>%1, ближайшие</translation>
    </message>
    <message>
        <source>%1, best neighbour</source>
        <translation>%1, лучшие соседние</translation>
    </message>
    <message>
        <source>BTL, C across</source>
        <translation>BTL, C параллельно</translation>
    </message>
    <message>
        <source>BTL, C to ground</source>
        <translation>BTL, C на землю</translation>
    </message>
    <message>
        <source>No neighbouring pair has f0 within 10 % of F.</source>
        <translation>Ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <source>%1: no neighbouring pair has f0 within 10 % of F.</source>
        <translation>%1: ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <source>(BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)</source>
        <translation>(BTL: L на плечо и установленный конденсатор, f0 и Q дифференциального режима)</translation>
    </message>
    <message>
        <source>Attenuation at the switching frequency %1 Hz, nominal load: %2 dB</source>
        <translation>Ослабление на частоте переключения %1 Гц, номинальная нагрузка: %2 дБ</translation>
    </message>
    <message>
        <source>Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz:</source>
        <translation>На мосту, %1: дифференциальные пульсации на %2 Гц, синфазные на %3 Гц:</translation>
    </message>
    <message>
        <source>Differential (dB)</source>
        <translation>Дифференциальное (дБ)</translation>
    </message>
    <message>
        <source>Common mode (dB)</source>
        <translation>Синфазное (дБ)</translation>
    </message>
    <message>
        <source>At the nominal load: the filter&apos;s output impedance seen from the load, the
response&apos;s phase and group delay:</source>
        <translation>При номинальной нагрузке: выходное сопротивление фильтра со стороны нагрузки, фаза и групповая задержка:</translation>
    </message>
    <message>
        <source>At the nominal load: the filter&apos;s output impedance seen from the load, the
response&apos;s phase and group delay (with the Zobel network):</source>
        <translation>При номинальной нагрузке: выходное сопротивление фильтра со стороны нагрузки, фаза и групповая задержка (с цепью Зобеля):</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <source>BTL, either split</source>
        <translation>BTL, любое разделение</translation>
    </message>
    <message>
        <source>BTL in hand</source>
        <translation>BTL из деталей в наличии</translation>
    </message>
    <message>
        <source>|Z_out| at 1,000 Hz (ohm)</source>
        <translation>|Z_out| на 1 кГц (Ом)</translation>
    </message>
    <message>
        <source>|Z_out| at %1 Hz (ohm)</source>
        <translation>|Z_out| на %1 Гц (Ом)</translation>
    </message>
    <message>
        <source>Phase at F (deg)</source>
        <translation>Фаза на F (град)</translation>
    </message>
    <message>
        <source>Group delay at DC (us)</source>
        <translation>Групповая задержка на постоянном токе (мкс)</translation>
    </message>
    <message>
        <source>Group delay at F (us)</source>
        <translation>Групповая задержка на F (мкс)</translation>
    </message>
    <message>
        <source>Ratings for a full-scale sine into %1 ohm, PVCC = %2 V, rds = %3 ohm,</source>
        <translation>Предельные параметры для синуса полной амплитуды на %1 Ом, PVCC = %2 В, rds = %3 Ом,</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1, bridge %2:</source>
        <translation>%1, мост %2:</translation>
    </message>
    <message>
        <source>%1; ripples peak to peak:</source>
        <translation>%1; пульсации от пика до пика:</translation>
    </message>
    <message>
        <source>%1, bridge %2; ripples peak to peak:</source>
        <translation>%1, мост %2; пульсации от пика до пика:</translation>
    </message>
    <message>
        <source>BTL across</source>
        <translation>BTL, C параллельно</translation>
    </message>
    <message>
        <source>BTL to ground</source>
        <translation>BTL, C на землю</translation>
    </message>
    <message>
        <source>Peak load current (A)</source>
        <translation>Пиковый ток нагрузки (А)</translation>
    </message>
    <message>
        <source>Peak load voltage (V)</source>
        <translation>Пиковое напряжение нагрузки (В)</translation>
    </message>
    <message>
        <source>Sine power (W)</source>
        <translation>Мощность синуса (Вт)</translation>
    </message>
    <message>
        <source>Differential ripple (A)</source>
        <translation>Дифференциальные пульсации (А)</translation>
    </message>
    <message>
        <source>at (Hz)</source>
        <translation>на (Гц)</translation>
    </message>
    <message>
        <source>Common-mode ripple (A)</source>
        <translation>Синфазные пульсации (А)</translation>
    </message>
    <message>
        <source>Inductor ripple (A)</source>
        <translation>Пульсации тока дросселя (А)</translation>
    </message>
    <message>
        <source>Saturation, at least (A)</source>
        <translation>Ток насыщения, не менее (А)</translation>
    </message>
    <message>
        <source>Inductor RMS current (A)</source>
        <translation>Действующий ток дросселя (А)</translation>
    </message>
    <message>
        <source>DCR loss, each (W)</source>
        <translation>Потери в DCR, каждый (Вт)</translation>
    </message>
    <message>
        <source>Zobel resistor at F (W)</source>
        <translation>Резистор Зобеля на F (Вт)</translation>
    </message>
    <message>
        <source>(the ripple, the saturation and RMS currents and the DCR loss need --fsw)</source>
        <translation>(для пульсаций, тока насыщения, действующего тока и потерь в DCR нужна fsw)</translation>
    </message>
    <message>
        <source>Capacitors</source>
        <translation>Конденсаторы</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Напряжение (В)</translation>
    </message>
    <message>
        <source>RMS at F (A)</source>
        <translation>Действующий ток на F (А)</translation>
    </message>
    <message>
        <source>Ripple (V p-p)</source>
        <translation>Пульсации (В размах)</translation>
    </message>
    <message>
        <source>BTL, across</source>
        <translation>BTL, параллельно</translation>
    </message>
    <message>
        <source>BTL, to ground (each)</source>
        <translation>BTL, на землю (каждый)</translation>
    </message>
    <message>
        <source>In hand, across</source>
        <translation>В наличии, параллельно</translation>
    </message>
    <message>
        <source>In hand, to ground (each)</source>
        <translation>В наличии, на землю (каждый)</translation>
    </message>
    <message>
        <source>-%1 to %1</source>
        <translation>от −%1 до %1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>от 0 до %1</translation>
    </message>
    <message>
        <source>(across a bridge&apos;s load the voltage reverses: a non-polarised part)</source>
        <translation>(на нагрузке моста напряжение меняет знак: нужен неполярный конденсатор)</translation>
    </message>
    <message>
        <source>(the figures above follow the textbook conventions, a quick check that
  errs low: a sine at audio frequencies into the nominal load alone, and
  the ripple PVCC / (4 L fsw) of a constant output)</source>
        <translation>(выше — значения по учебным формулам, для быстрой проверки; они занижены: синус на звуковых частотах в одну номинальную нагрузку и пульсации PVCC / (4 L fsw) при постоянном выходе)</translation>
    </message>
    <message>
        <source>Worst case of the circuit from %1 to %2 Hz over the loads, open aside
(full-scale sines, the ripple at each instant&apos;s duty on top):</source>
        <translation>Наихудший случай схемы от %1 до %2 Гц по нагрузкам, кроме холостого хода (синусы полной шкалы, сверху пульсации при скважности каждого мгновения):</translation>
    </message>
    <message>
        <source>Worst case of the circuit from %1 to %2 Hz over the loads, open aside
(full-scale sines; the ripple needs --fsw):</source>
        <translation>Наихудший случай схемы от %1 до %2 Гц по нагрузкам, кроме холостого хода (синусы полной шкалы; пульсациям нужен --fsw):</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Наихудшее</translation>
    </message>
    <message>
        <source>at m</source>
        <translation>при m</translation>
    </message>
    <message>
        <source>Inductor peak current (A)</source>
        <translation>Пиковый ток дросселя (А)</translation>
    </message>
    <message>
        <source>Load peak voltage (V)</source>
        <translation>Пиковое напряжение нагрузки (В)</translation>
    </message>
    <message>
        <source>Zobel resistor (W)</source>
        <translation>Резистор Зобеля (Вт)</translation>
    </message>
    <message>
        <source>Across the load, highest (V)</source>
        <translation>Параллельно нагрузке, наибольшее (В)</translation>
    </message>
    <message>
        <source>Across the load, lowest (V)</source>
        <translation>Параллельно нагрузке, наименьшее (В)</translation>
    </message>
    <message>
        <source>Across the load, RMS (A)</source>
        <translation>Параллельно нагрузке, действующий ток (А)</translation>
    </message>
    <message>
        <source>To ground, highest (V)</source>
        <translation>На землю, наибольшее (В)</translation>
    </message>
    <message>
        <source>To ground, lowest (V)</source>
        <translation>На землю, наименьшее (В)</translation>
    </message>
    <message>
        <source>To ground, RMS (A)</source>
        <translation>На землю, действующий ток (А)</translation>
    </message>
    <message>
        <source>Open output, inductor peak (A)</source>
        <translation>Холостой ход, пиковый ток дросселя (А)</translation>
    </message>
    <message>
        <source>Open output, its peak voltage (V)</source>
        <translation>Холостой ход, пиковое напряжение выхода (В)</translation>
    </message>
    <message>
        <source>(an open output is rated apart: only the DCR and the Zobel network bound
  its resonance)</source>
        <translation>(холостой ход рассчитан отдельно: его резонанс ограничивают только DCR и цепь Зобеля)</translation>
    </message>
    <message>
        <source>Ripple in the exact periodic steady state at %1 ohm, at its worst over the
modulation index m from 0 to 1:</source>
        <translation>Пульсации в точном периодическом установившемся режиме при %1 Ом, наихудшие по индексу модуляции m от 0 до 1:</translation>
    </message>
    <message>
        <source>Inductor ripple (A p-p)</source>
        <translation>Пульсации тока дросселя (А размах)</translation>
    </message>
    <message>
        <source>Across the load (V p-p)</source>
        <translation>Параллельно нагрузке (В размах)</translation>
    </message>
    <message>
        <source>To ground (V p-p)</source>
        <translation>На землю (В размах)</translation>
    </message>
    <message>
        <source>Residual at the load (mV RMS)</source>
        <translation>Остаток несущей на нагрузке (мВ скз)</translation>
    </message>
    <message>
        <source>Residual at the load (dBV)</source>
        <translation>Остаток несущей на нагрузке (дБВ)</translation>
    </message>
    <message>
        <source>Common-mode residual (mV RMS)</source>
        <translation>Синфазный остаток (мВ скз)</translation>
    </message>
    <message>
        <source>Common-mode residual (dBV)</source>
        <translation>Синфазный остаток (дБВ)</translation>
    </message>
    <message>
        <source>The inductor on its curve of L against current, at the worst-case peak
current where that current and the L it gives agree, the filter at full
power with that L at the nominal load:</source>
        <translation>Дроссель по его кривой L от тока, при наихудшем пиковом токе, при котором этот ток и даваемая им L согласованы; фильтр на полной мощности с этой L при номинальной нагрузке:</translation>
    </message>
    <message>
        <source>Peak current (A)</source>
        <translation>Пиковый ток (А)</translation>
    </message>
    <message>
        <source>L at the peak (uH)</source>
        <translation>L при пике (мкГн)</translation>
    </message>
    <message>
        <source>L at 0 A (uH)</source>
        <translation>L при 0 А (мкГн)</translation>
    </message>
    <message>
        <source>(the peak current %1 A is past the curve&apos;s last point at %2 A: L is held at
  its last value there)</source>
        <translation>(пиковый ток %1 А лежит за последней точкой кривой при %2 А: L там держится на последнем значении)</translation>
    </message>
    <message>
        <source>(L at the peak is below %1 % of L at 0 A: the inductor saturates)</source>
        <translation>(L при пике ниже %1 % от L при 0 А: дроссель насыщается)</translation>
    </message>
    <message>
        <source>(the current and L did not agree after %1 steps: the last shown)</source>
        <translation>(ток и L не согласовались за %1 шагов: показан последний)</translation>
    </message>
    <message>
        <source>The capacitor at its DC voltage on its curve of C against voltage, the
filter with that C at the nominal load:</source>
        <translation>Конденсатор при его постоянном напряжении по его кривой C от напряжения; фильтр с этой C при номинальной нагрузке:</translation>
    </message>
    <message>
        <source>DC voltage (V)</source>
        <translation>Постоянное напряжение (В)</translation>
    </message>
    <message>
        <source>C there (uF)</source>
        <translation>C при нём (мкФ)</translation>
    </message>
    <message>
        <source>C at 0 V (uF)</source>
        <translation>C при 0 В (мкФ)</translation>
    </message>
    <message>
        <source>(the DC voltage %1 V is past the curve&apos;s last point at %2 V: C is held at
  its last value there)</source>
        <translation>(постоянное напряжение %1 В лежит за последней точкой кривой при %2 В: C там держится на последнем значении)</translation>
    </message>
    <message>
        <source>Tolerances L +-%1 %: the four corners at the nominal load,</source>
        <translation>Допуски L ±%1 %: четыре крайних случая при номинальной нагрузке,</translation>
    </message>
    <message>
        <source>Tolerances C +-%1 %: the four corners at the nominal load,</source>
        <translation>Допуски C ±%1 %: четыре крайних случая при номинальной нагрузке,</translation>
    </message>
    <message>
        <source>Tolerances L +-%1 %, C +-%2 %: the four corners at the nominal load,</source>
        <translation>Допуски L ±%1 %, C ±%2 %: четыре крайних случая при номинальной нагрузке,</translation>
    </message>
    <message>
        <source>with the DCR:</source>
        <translation>с DCR:</translation>
    </message>
    <message>
        <source>with the DCR (the gain at F with the Zobel network):</source>
        <translation>с DCR (усиление на F — с цепью Зобеля):</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Наименьшее</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Наибольшее</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Случай</translation>
    </message>
    <message>
        <source>L +%1 %</source>
        <translation>L +%1 %</translation>
    </message>
    <message>
        <source>L -%1 %</source>
        <translation>L −%1 %</translation>
    </message>
    <message>
        <source>C +%1 %</source>
        <translation>C +%1 %</translation>
    </message>
    <message>
        <source>C -%1 %</source>
        <translation>C −%1 %</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz).</source>
        <translation>%1: f_cm совпадает с f0 (%2 Гц).</translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), %3 times F, inside the pass band.</source>
        <translation>%1: f_cm совпадает с f0 (%2 Гц), %3 × F, внутри полосы пропускания.</translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), %3 times F, the top of the pass band.</source>
        <translation>%1: f_cm совпадает с f0 (%2 Гц), %3 × F, верхний край полосы пропускания.</translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), %3 times F, above the pass band.</source>
        <translation>%1: f_cm совпадает с f0 (%2 Гц), %3 × F, выше полосы пропускания.</translation>
    </message>
</context>
<context>
    <name>ReportWords</name>
    <message>
        <source>Window shows</source>
        <translation type="vanished">Окно показывает</translation>
    </message>
    <message>
        <source>Stored value</source>
        <translation type="vanished">Сохранённое значение</translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation type="vanished">Баттерворт</translation>
    </message>
    <message>
        <source>Stored vs Butterworth (%)</source>
        <translation type="vanished">Сохранённое к Баттерворту (%)</translation>
    </message>
    <message>
        <source>In hand</source>
        <translation type="vanished">В наличии</translation>
    </message>
    <message>
        <source>In hand vs Butterworth (%)</source>
        <translation type="vanished">В наличии к Баттерворту (%)</translation>
    </message>
    <message>
        <source>L (uH)</source>
        <translation type="vanished">L (мкГн)</translation>
    </message>
    <message>
        <source>C (uF)</source>
        <translation type="vanished">C (мкФ)</translation>
    </message>
    <message>
        <source>Load (ohm)</source>
        <translation type="vanished">Нагрузка (Ом)</translation>
    </message>
    <message>
        <source>f0 (Hz)</source>
        <translation type="vanished">f0 (Гц)</translation>
    </message>
    <message>
        <source>Gain at F (dB)</source>
        <translation type="vanished">Усиление на F (дБ)</translation>
    </message>
    <message>
        <source>-3 dB (Hz)</source>
        <translation type="vanished">−3 дБ (Гц)</translation>
    </message>
    <message>
        <source>Peak (dB)</source>
        <translation type="vanished">Пик (дБ)</translation>
    </message>
    <message>
        <source>Peak at (Hz)</source>
        <translation type="vanished">Пик на (Гц)</translation>
    </message>
    <message>
        <source>L per leg (uH)</source>
        <translation type="vanished">L на плечо (мкГн)</translation>
    </message>
    <message>
        <source>C across (uF)</source>
        <translation type="vanished">C параллельно (мкФ)</translation>
    </message>
    <message>
        <source>C to ground (uF)</source>
        <translation type="vanished">C на землю (мкФ)</translation>
    </message>
    <message>
        <source>Split, C across the load</source>
        <translation type="vanished">Разделение, C параллельно нагрузке</translation>
    </message>
    <message>
        <source>Split, C from each side to ground</source>
        <translation type="vanished">Разделение, C с каждой стороны на землю</translation>
    </message>
    <message>
        <source>f_cm (Hz)</source>
        <translation type="vanished">f_cm (Гц)</translation>
    </message>
    <message>
        <source>Q_cm</source>
        <translation type="vanished">Q_cm</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation type="vanished">Ближайшие</translation>
    </message>
    <message>
        <source>Best neighbour</source>
        <translation type="vanished">Лучшие соседние</translation>
    </message>
    <message>
        <source>Differential (dB)</source>
        <translation type="vanished">Дифференциальное (дБ)</translation>
    </message>
    <message>
        <source>Common mode (dB)</source>
        <translation type="vanished">Синфазное (дБ)</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="vanished">Однотактный</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="vanished">Наименьшее</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="vanished">Наибольшее</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation type="vanished">Случай</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation type="vanished">Напряжение (В)</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation type="vanished">Полярность</translation>
    </message>
    <message>
        <source>RMS at F (A)</source>
        <translation type="vanished">Действующий ток на F (А)</translation>
    </message>
    <message>
        <source>Ripple (V p-p)</source>
        <translation type="vanished">Пульсации (В размах)</translation>
    </message>
    <message>
        <source>Peak load current (A)</source>
        <translation type="vanished">Пиковый ток нагрузки (А)</translation>
    </message>
    <message>
        <source>Peak load voltage (V)</source>
        <translation type="vanished">Пиковое напряжение нагрузки (В)</translation>
    </message>
    <message>
        <source>Sine power (W)</source>
        <translation type="vanished">Мощность синуса (Вт)</translation>
    </message>
    <message>
        <source>Differential ripple (A p-p)</source>
        <translation type="vanished">Дифференциальные пульсации (А размах)</translation>
    </message>
    <message>
        <source>Common-mode ripple (A p-p)</source>
        <translation type="vanished">Синфазные пульсации (А размах)</translation>
    </message>
    <message>
        <source>Inductor ripple (A p-p)</source>
        <translation type="vanished">Пульсации тока дросселя (А размах)</translation>
    </message>
    <message>
        <source>Saturation current, at least (A)</source>
        <translation type="vanished">Ток насыщения, не менее (А)</translation>
    </message>
    <message>
        <source>Inductor RMS current (A)</source>
        <translation type="vanished">Действующий ток дросселя (А)</translation>
    </message>
    <message>
        <source>DCR loss, each inductor (W)</source>
        <translation type="vanished">Потери в DCR, каждый дроссель (Вт)</translation>
    </message>
    <message>
        <source>Zobel resistor at F (W)</source>
        <translation type="vanished">Резистор Зобеля на F (Вт)</translation>
    </message>
    <message>
        <source>Phase at F (deg)</source>
        <translation type="vanished">Фаза на F (град)</translation>
    </message>
    <message>
        <source>Group delay at DC (us)</source>
        <translation type="vanished">Групповая задержка на постоянном токе (мкс)</translation>
    </message>
    <message>
        <source>Group delay at F (us)</source>
        <translation type="vanished">Групповая задержка на F (мкс)</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="vanished">нет</translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="vanished">плоская</translation>
    </message>
    <message>
        <source>open</source>
        <translation type="vanished">обрыв</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation type="vanished">не ограничено</translation>
    </message>
</context>
<context>
    <name>TChartWords</name>
    <message>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>%1 GHz</source>
        <translation>%1 ГГц</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>%.6g kHz</source>
        <translation>%.6g кГц</translation>
    </message>
    <message>
        <source>%.6g MHz</source>
        <translation>%.6g МГц</translation>
    </message>
    <message>
        <source>%.6g GHz</source>
        <translation>%.6g ГГц</translation>
    </message>
    <message>
        <source>%.6g Hz</source>
        <translation>%.6g Гц</translation>
    </message>
    <message>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <source>%1 Ω</source>
        <translation>%1 Ом</translation>
    </message>
    <message>
        <source>common mode</source>
        <translation type="vanished">синфазный режим</translation>
    </message>
    <message>
        <source>%1 + %2 µH</source>
        <translation>%1 + %2 мкГн</translation>
    </message>
    <message>
        <source>-3 dB</source>
        <translation>-3 дБ</translation>
    </message>
    <message>
        <source>F %1</source>
        <translation>F %1</translation>
    </message>
    <message>
        <source>fsw %1 →</source>
        <translation>fsw %1 →</translation>
    </message>
    <message>
        <source>fsw %1</source>
        <translation>fsw %1</translation>
    </message>
    <message>
        <source>Bridge, differential</source>
        <translation>Мост, дифференциальный</translation>
    </message>
    <message>
        <source>Bridge in hand, differential</source>
        <translation>Мост из имеющихся деталей, дифференциальный</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <source>Phase response</source>
        <translation>ФЧХ</translation>
    </message>
    <message>
        <source>Magnitude response</source>
        <translation>АЧХ</translation>
    </message>
    <message>
        <source>, R = %1, F = %2</source>
        <translation>, R = %1, F = %2</translation>
    </message>
    <message>
        <source> — %1: L per leg %2 µH, C %3 µF across or %4 µF from each side to ground</source>
        <translation> — %1: L на плечо %2 мкГн, C %3 мкФ параллельно нагрузке или %4 мкФ с каждой стороны на землю</translation>
    </message>
    <message>
        <source> — %1: L per leg %2 µH</source>
        <translation> — %1: L на плечо %2 мкГн</translation>
    </message>
    <message>
        <source>, C %1 µF across</source>
        <translation>, C %1 мкФ параллельно нагрузке</translation>
    </message>
    <message>
        <source>, %1 µF from each side to ground</source>
        <translation>, %1 мкФ с каждой стороны на землю</translation>
    </message>
    <message>
        <source>: L = %1 µH, C = %2 µF (in hand)</source>
        <translation>: L = %1 мкГн, C = %2 мкФ (имеющиеся)</translation>
    </message>
    <message>
        <source>: L = %1 µH, C = %2 µF</source>
        <translation>: L = %1 мкГн, C = %2 мкФ</translation>
    </message>
    <message>
        <source>, DCR %1</source>
        <translation>, DCR %1</translation>
    </message>
    <message>
        <source>, Zobel %1 + %2 µF</source>
        <translation>, цепь Цобеля %1 + %2 мкФ</translation>
    </message>
    <message numerus="yes">
        <source> (%n more curve(s) not drawn)</source>
        <translation>
            <numerusform> (ещё %n кривая не показана)</numerusform>
            <numerusform> (ещё %n кривые не показаны)</numerusform>
            <numerusform> (ещё %n кривых не показано)</numerusform>
        </translation>
    </message>
    <message>
        <source>no value</source>
        <translation>нет значения</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <source>-unbounded</source>
        <translation>-не ограничено</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>%1: %2 at F</source>
        <translation>%1: %2 на F</translation>
    </message>
    <message>
        <source>, highest %1 at %2</source>
        <translation>, наибольшее %1 на %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more curve(s) not drawn</source>
        <translation>
            <numerusform>ещё %n кривая не показана</numerusform>
            <numerusform>ещё %n кривые не показаны</numerusform>
            <numerusform>ещё %n кривых не показано</numerusform>
        </translation>
    </message>
    <message>
        <source>common mode of the bridge in hand</source>
        <translation>синфазный режим моста из имеющихся деталей</translation>
    </message>
    <message>
        <source>common mode of the split to ground</source>
        <translation>синфазный режим разделения с C на землю</translation>
    </message>
    <message>
        <source>%1, same as %2</source>
        <translation>%1, совпадает с «%2»</translation>
    </message>
    <message>
        <source>Nothing to draw: the filter&apos;s L is %1 µH.</source>
        <translation>Нечего рисовать: L фильтра равна %1 мкГн.</translation>
    </message>
    <message>
        <source>Nothing to draw: the filter&apos;s C is %1 µF.</source>
        <translation>Нечего рисовать: C фильтра равна %1 мкФ.</translation>
    </message>
    <message>
        <source>Nothing to draw: no curve has a value in the range.</source>
        <translation>Нечего рисовать: ни у одной кривой нет значений в этом диапазоне.</translation>
    </message>
    <message>
        <source>2fsw %1 →</source>
        <translation>2fsw %1 →</translation>
    </message>
    <message>
        <source>2fsw %1</source>
        <translation>2fsw %1</translation>
    </message>
    <message>
        <source>file %1</source>
        <translation>файл %1</translation>
    </message>
</context>
<context>
    <name>TTableWords</name>
    <message>
        <source>unbounded</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <source>-unbounded</source>
        <translation>-не ограничено</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <source>Load (Ω)</source>
        <translation type="vanished">Нагрузка (Ом)</translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="vanished">Q</translation>
    </message>
    <message>
        <source>f0 (Hz)</source>
        <translation type="vanished">f0 (Гц)</translation>
    </message>
    <message>
        <source>Gain at F (dB)</source>
        <translation type="vanished">Усиление на F (дБ)</translation>
    </message>
    <message>
        <source>−3 dB (Hz)</source>
        <translation type="vanished">−3 дБ (Гц)</translation>
    </message>
    <message>
        <source>Peak (dB)</source>
        <translation type="vanished">Пик (дБ)</translation>
    </message>
    <message>
        <source>Peak at (Hz)</source>
        <translation type="vanished">Пик на (Гц)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>плоская</translation>
    </message>
    <message>
        <source>With a DCR of %1 Ω in each inductor.</source>
        <translation type="vanished">С DCR %1 Ом в каждом дросселе.</translation>
    </message>
    <message>
        <source>Without DCR.</source>
        <translation type="vanished">Без DCR.</translation>
    </message>
    <message>
        <source>Split, C across the load</source>
        <translation type="vanished">Разделение, C параллельно нагрузке</translation>
    </message>
    <message>
        <source>Split, C from each side to ground</source>
        <translation type="vanished">Разделение, C с каждой стороны на землю</translation>
    </message>
    <message>
        <source>In hand</source>
        <translation type="vanished">В наличии</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="vanished">Мост</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="vanished">Схема</translation>
    </message>
    <message>
        <source>L per leg (µH)</source>
        <translation type="vanished">L на плечо (мкГн)</translation>
    </message>
    <message>
        <source>C across (µF)</source>
        <translation type="vanished">C параллельно (мкФ)</translation>
    </message>
    <message>
        <source>C to ground (µF)</source>
        <translation type="vanished">C на землю (мкФ)</translation>
    </message>
    <message>
        <source>%1 modulation. The filter split over two legs is L/2 per leg and C across the load or 2C from each side to ground; f0 and Q are the differential mode&apos;s at the nominal load, lossless.</source>
        <translation type="vanished">Модуляция %1. Фильтр, разделённый на два плеча: L/2 на плечо и C параллельно нагрузке или 2C с каждой стороны на землю; f0 и Q — дифференциального режима при номинальной нагрузке, без потерь.</translation>
    </message>
    <message>
        <source>  Butterworth</source>
        <translation type="vanished">  Баттерворт</translation>
    </message>
    <message>
        <source>With a DCR of %1 Ω in the two legs.</source>
        <translation type="vanished">С DCR %1 Ом в двух плечах.</translation>
    </message>
    <message>
        <source>Bridge in hand: loads</source>
        <translation type="vanished">Мост в наличии: нагрузки</translation>
    </message>
    <message>
        <source>Bridge: loads</source>
        <translation type="vanished">Мост: нагрузки</translation>
    </message>
    <message>
        <source>Across the bridge in hand.</source>
        <translation type="vanished">На мосту в наличии.</translation>
    </message>
    <message>
        <source>Across the bridge, either split.</source>
        <translation type="vanished">На мосту, при любом разделении.</translation>
    </message>
    <message>
        <source>Common mode</source>
        <translation>Синфазный режим</translation>
    </message>
    <message>
        <source>f_cm (Hz)</source>
        <translation type="vanished">f_cm (Гц)</translation>
    </message>
    <message>
        <source>Q_cm</source>
        <translation type="vanished">Q_cm</translation>
    </message>
    <message>
        <source>%1: a capacitor across the load alone filters no common mode.</source>
        <translation type="vanished">%1: конденсатор параллельно нагрузке сам по себе не фильтрует синфазную составляющую.</translation>
    </message>
    <message>
        <source>%1: f_cm lands on the filter&apos;s own f0, %2 Hz, at the top of its pass band.</source>
        <translation type="vanished">%1: f_cm совпадает с собственной f0 фильтра, %2 Гц, на верхнем краю полосы пропускания.</translation>
    </message>
    <message>
        <source>Both outputs moving together.</source>
        <translation type="vanished">Оба выхода движутся вместе.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Load resistance R (Ω)</source>
        <translation>Сопротивление нагрузки R (Ом)</translation>
    </message>
    <message>
        <source>Cut-off frequency F (Hz)</source>
        <translation>Частота среза F (Гц)</translation>
    </message>
    <message>
        <source>f0 at R, lossless, parts in hand (Hz)</source>
        <translation>f0 при R, без потерь, детали в наличии (Гц)</translation>
    </message>
    <message>
        <source>f0 at R, lossless (Hz)</source>
        <translation>f0 при R, без потерь (Гц)</translation>
    </message>
    <message>
        <source>Q at R, lossless, parts in hand</source>
        <translation>Q при R, без потерь, детали в наличии</translation>
    </message>
    <message>
        <source>Q at R, lossless</source>
        <translation>Q при R, без потерь</translation>
    </message>
    <message>
        <source>DCR of each inductor (Ω)</source>
        <translation>DCR каждого дросселя (Ом)</translation>
    </message>
    <message>
        <source>Bridge: DCR of the two legs (Ω)</source>
        <translation>Мост: DCR двух плеч (Ом)</translation>
    </message>
    <message>
        <source>Switching frequency fsw (Hz)</source>
        <translation>Частота переключения fsw (Гц)</translation>
    </message>
    <message>
        <source>Attenuation at fsw, nominal load (dB)</source>
        <translation>Ослабление на fsw, номинальная нагрузка (дБ)</translation>
    </message>
    <message>
        <source>Bridge: differential ripple at (Hz)</source>
        <translation>Мост: дифференциальные пульсации на (Гц)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="vanished">Фильтр</translation>
    </message>
    <message>
        <source>L (µH)</source>
        <translation type="vanished">L (мкГн)</translation>
    </message>
    <message>
        <source>C (µF)</source>
        <translation type="vanished">C (мкФ)</translation>
    </message>
    <message>
        <source>Korvane&apos;s window shows</source>
        <translation type="vanished">Окно Korvane показывает</translation>
    </message>
    <message>
        <source>Stored value</source>
        <translation type="vanished">Сохранённое значение</translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation type="vanished">Баттерворт</translation>
    </message>
    <message>
        <source>Stored vs Butterworth (%)</source>
        <translation type="vanished">Сохранённое к Баттерворту (%)</translation>
    </message>
    <message>
        <source>In hand vs Butterworth (%)</source>
        <translation type="vanished">В наличии к Баттерворту (%)</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>Нагрузки</translation>
    </message>
    <message>
        <source>The parts in hand.</source>
        <translation type="vanished">Детали в наличии.</translation>
    </message>
    <message>
        <source>Standard values</source>
        <translation>Стандартные номиналы</translation>
    </message>
    <message>
        <source>Series %1.</source>
        <translation type="vanished">Ряд %1.</translation>
    </message>
    <message>
        <source>nearest</source>
        <translation type="vanished">ближайшие</translation>
    </message>
    <message>
        <source>best neighbour</source>
        <translation type="vanished">лучшие соседние</translation>
    </message>
    <message>
        <source>No neighbouring pair has f0 within 10 % of F.</source>
        <translation type="vanished">Ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <source>%1: no neighbouring pair has f0 within 10 % of F.</source>
        <translation type="vanished">%1: ни у одной соседней пары f0 не в пределах 10 % от F.</translation>
    </message>
    <message>
        <source>BTL, C across</source>
        <translation type="vanished">BTL, C параллельно</translation>
    </message>
    <message>
        <source>BTL, C to ground</source>
        <translation type="vanished">BTL, C на землю</translation>
    </message>
    <message>
        <source>BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode.</source>
        <translation type="vanished">BTL: L на плечо и установленный конденсатор, f0 и Q дифференциального режима.</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation type="vanished">Переключение</translation>
    </message>
    <message>
        <source>Differential (dB)</source>
        <translation type="vanished">Дифференциальное (дБ)</translation>
    </message>
    <message>
        <source>Common mode (dB)</source>
        <translation type="vanished">Синфазное (дБ)</translation>
    </message>
    <message>
        <source>Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz.</source>
        <translation type="vanished">На мосту, %1: дифференциальные пульсации на %2 Гц, синфазные на %3 Гц.</translation>
    </message>
    <message>
        <source>L and C</source>
        <translation>L и C</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Детали</translation>
    </message>
    <message>
        <source>Attenuation at fsw</source>
        <translation>Ослабление на fsw</translation>
    </message>
    <message>
        <source>Output impedance, phase and delay</source>
        <translation>Выходное сопротивление, фаза и задержка</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Предельные параметры</translation>
    </message>
    <message>
        <source>Capacitor ratings</source>
        <translation>Параметры конденсаторов</translation>
    </message>
    <message>
        <source>Worst case of the circuit</source>
        <translation>Наихудший случай схемы</translation>
    </message>
    <message>
        <source>Ripple in the steady state</source>
        <translation>Пульсации в установившемся режиме</translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation>Допуски</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation>Однотактный</translation>
    </message>
    <message>
        <source>Bridge, split</source>
        <translation>Мост, разделение</translation>
    </message>
    <message>
        <source>Bridge in hand</source>
        <translation>Мост из деталей в наличии</translation>
    </message>
    <message>
        <source>Parts of the bridge, layout by layout</source>
        <translation>Детали моста по схемам</translation>
    </message>
    <message>
        <source>Common mode of the bridge</source>
        <translation>Синфазный режим моста</translation>
    </message>
    <message>
        <source>Attenuation at fsw across the bridge</source>
        <translation>Ослабление на fsw на мосту</translation>
    </message>
    <message>
        <source>%1 of the single-ended filter</source>
        <translation>%1 однотактного фильтра</translation>
    </message>
    <message>
        <source>%1 of the bridge&apos;s split filter</source>
        <translation>%1 разделённого фильтра моста</translation>
    </message>
    <message>
        <source>%1 of the bridge in hand</source>
        <translation>%1 моста из деталей в наличии</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TDesignerWindow</name>
    <message>
        <source>No loudspeaker among the loads to suggest a Zobel network for</source>
        <translation>Среди нагрузок нет громкоговорителя, для которого предложить цепь Зобеля</translation>
    </message>
    <message>
        <source>%1: %2 Hz, %3 dB</source>
        <translation>%1: %2 Гц, %3 дБ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export the report as text</source>
        <translation>Сохранение отчёта как текста</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Export the report as JSON</source>
        <translation>Сохранение отчёта как JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Export the chart as SVG</source>
        <translation>Сохранение графика как SVG</translation>
    </message>
    <message>
        <source>SVG images (*.svg)</source>
        <translation>Изображения SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export the chart as PNG</source>
        <translation>Сохранение графика как PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Not a number, nor “open”: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation type="vanished">Не число и не «open»: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <source>Not a number: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation>Не число: пишите цифры с десятичным разделителем «%1», без разделителей разрядов.</translation>
    </message>
    <message>
        <source>Must be above zero.</source>
        <translation>Должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Must be zero or more.</source>
        <translation type="vanished">Должно быть не меньше нуля.</translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation>Вне допустимого диапазона.</translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or “open”, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужно положительное сопротивление в омах, громкоговоритель как омы+мкГн (8+68uH) или «open», с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Must be E6, E12 or E24.</source>
        <translation>Должен быть E6, E12 или E24.</translation>
    </message>
    <message>
        <source>Korvane cannot compute this R and F: %1</source>
        <translation>Korvane не может рассчитать эти R и F: %1</translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, or “open”, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужно положительное сопротивление в омах или «open», с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>C&amp;hart of:</source>
        <translation>&amp;График для:</translation>
    </message>
    <message>
        <source>Chart of</source>
        <translation>График для</translation>
    </message>
    <message>
        <source>%1: %2 Hz, %3°</source>
        <translation>%1: %2 Гц, %3°</translation>
    </message>
    <message>
        <source>Needs a resistance of 0 ohms or more, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужно сопротивление 0 Ом или больше, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Needs a positive frequency in hertz, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужна положительная частота в герцах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Must be AD or BD.</source>
        <translation>Должна быть AD или BD.</translation>
    </message>
    <message>
        <source>Needs a positive inductance in microhenries, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужна положительная индуктивность в микрогенри, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Needs a positive capacitance in microfarads, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужна положительная ёмкость в микрофарадах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Needs a positive voltage in volts, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужно положительное напряжение в вольтах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужно положительное сопротивление в омах, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Needs a tolerance in per cent, above 0 and below 100, with “%1” as the decimal separator.</source>
        <translation type="vanished">Нужен допуск в процентах, больше 0 и меньше 100, с десятичным разделителем «%1».</translation>
    </message>
    <message>
        <source>Give the capacitor in hand too.</source>
        <translation type="vanished">Укажите и конденсатор в наличии.</translation>
    </message>
    <message>
        <source>Give the inductor in hand too.</source>
        <translation type="vanished">Укажите и дроссель в наличии.</translation>
    </message>
    <message>
        <source>Give a capacitor across or to ground too.</source>
        <translation type="vanished">Укажите и конденсатор параллельно или на землю.</translation>
    </message>
    <message>
        <source>Give the Zobel network&apos;s capacitor too.</source>
        <translation type="vanished">Укажите и конденсатор цепи Зобеля.</translation>
    </message>
    <message>
        <source>Give the Zobel network&apos;s resistor too.</source>
        <translation type="vanished">Укажите и резистор цепи Зобеля.</translation>
    </message>
    <message>
        <source>Give the inductor per leg too.</source>
        <translation type="vanished">Укажите и дроссель на плечо.</translation>
    </message>
    <message>
        <source>Not above F: the filter does not attenuate the ripple at fsw.</source>
        <translation>Не выше F: фильтр не ослабляет пульсации на fsw.</translation>
    </message>
    <message>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation>Показаны результаты последних верных данных: исправьте отмеченное поле.</translation>
    </message>
    <message>
        <source>Correct the marked field to see the results.</source>
        <translation>Исправьте отмеченное поле, чтобы увидеть результаты.</translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="vanished">Однотактный</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Усил. (дБ)</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation>Фаза (°)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>Nothing exported: correct the marked fields first.</source>
        <translation>Ничего не сохранено: сначала исправьте отмеченные поля.</translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Не удалось нарисовать график.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Скопировано: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read and was ignored: starting from the defaults.</source>
        <translation>Файл настроек не удалось прочитать, он пропущен: начато со значений по умолчанию.</translation>
    </message>
    <message>
        <source>with “%1” as the decimal separator</source>
        <comment>what a number needs</comment>
        <translation>с десятичным разделителем «%1»</translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or “open”, %1.</source>
        <translation>Нужно положительное сопротивление в омах, громкоговоритель как омы+мкГн (8+68uH) или «open», %1.</translation>
    </message>
    <message>
        <source>Needs a resistance of 0 ohms or more, %1.</source>
        <translation>Нужно сопротивление 0 Ом или больше, %1.</translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, %1.</source>
        <translation>Нужно положительное сопротивление в омах, %1.</translation>
    </message>
    <message>
        <source>Needs a positive frequency in hertz, %1.</source>
        <translation>Нужна положительная частота в герцах, %1.</translation>
    </message>
    <message>
        <source>Needs a positive inductance in microhenries, %1.</source>
        <translation>Нужна положительная индуктивность в микрогенри, %1.</translation>
    </message>
    <message>
        <source>Needs a positive capacitance in microfarads, %1.</source>
        <translation>Нужна положительная ёмкость в микрофарадах, %1.</translation>
    </message>
    <message>
        <source>Needs a positive voltage in volts, %1.</source>
        <translation>Нужно положительное напряжение в вольтах, %1.</translation>
    </message>
    <message>
        <source>Needs a tolerance in per cent, above 0 and below 100, %1.</source>
        <translation>Нужен допуск в процентах, больше 0 и меньше 100, %1.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a field&apos;s name</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Give %1 or %2 too.</source>
        <comment>the fields an option needs</comment>
        <translation>Укажите также %1 или %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Give %1 too.</source>
        <comment>the field an option needs</comment>
        <translation>Укажите также %1.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: the inputs will not be kept.</source>
        <translation>Настройки нельзя сохранить в %1: введённое не будет запомнено.</translation>
    </message>
    <message>
        <source>Pass band, ±%1 dB</source>
        <translation>Полоса пропускания, ±%1 дБ</translation>
    </message>
    <message>
        <source>Must be at most half of fsw.</source>
        <translation>Должна быть не больше половины fsw.</translation>
    </message>
    <message>
        <source>Needs points L@I parted by “%1”, such as %2: L in uH, mH or H, the first at 0 A equal to the inductor in hand, the currents in amperes rising, %3.</source>
        <translation>Нужны точки L@I через «%1», например %2: L в uH, mH или H, первая при 0 A равна имеющемуся дросселю, токи в амперах возрастают, %3.</translation>
    </message>
    <message>
        <source>Needs points C@V parted by “%1”, such as %2: C in uF or nF, the first at 0 V equal to the capacitor in hand, the voltages in volts rising, %3.</source>
        <translation>Нужны точки C@V через «%1», например %2: C в uF или nF, первая при 0 V равна имеющемуся конденсатору, напряжения в вольтах возрастают, %3.</translation>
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
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>Load %1: ohms, ohms+µH for a loudspeaker, or open</source>
        <translation>Нагрузка %1: омы, омы+мкГн для громкоговорителя или open</translation>
    </message>
    <message>
        <source>ohms, 8+68uH or open</source>
        <translation>омы, 8+68uH или open</translation>
    </message>
    <message>
        <source>Remove load %1</source>
        <translation>Удалить нагрузку %1</translation>
    </message>
    <message>
        <source>None given: R, R/2, 2R and open.</source>
        <translation>Не заданы: R, R/2, 2R и обрыв (open).</translation>
    </message>
    <message>
        <source>&amp;Add a load</source>
        <translation>&amp;Добавить нагрузку</translation>
    </message>
    <message>
        <source>Add a load</source>
        <translation>Добавить нагрузку</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Нагрузка %1</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TReportView</name>
    <message>
        <source>Report table %1</source>
        <translation type="vanished">Таблица отчёта %1</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResponseChart</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResultTableView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the &amp;whole table</source>
        <translation>Копировать &amp;всю таблицу</translation>
    </message>
</context>
</TS>
