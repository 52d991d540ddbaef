#!/usr/bin/env python3
"""Gives the English translation of the designer its unit symbols: after
`cmake --build build --target korvane_designer_lupdate` has added new
wordings, each of the report's wordings (context ReportKeys) that is written
with ASCII units ("uH", "ohm", "+-") gets its symbols (µH, Ω, ±); everything
else stays unfinished and falls back to the source. Edits the file in place
and keeps lupdate's escaping:

    scripts/english-report-units.py src/designer/translations/korvane-designer_en.ts
"""
import re, sys
path = sys.argv[1]
subs = [(r'\buH\b', 'µH'), (r'\buF\b', 'µF'), (r'\(us\)', '(µs)'), (r'\(deg\)', '(°)'),
        (r'\bohm\b', 'Ω'), (r'\+-', '±')]
text = open(path, encoding='utf-8').read()
count = 0
def context(m):
    if '<name>ReportKeys</name>' not in m.group(0):
        return m.group(0)
    def message(mm):
        global count
        source = mm.group(2)
        target = source
        for pattern, repl in subs:
            target = re.sub(pattern, repl, target)
        if target == source:
            return mm.group(0)
        count += 1
        return mm.group(1) + '<translation>' + target + '</translation>'
    return re.sub(r'(<source>([^<]*)</source>\n(?:\s*<comment>[^<]*</comment>\n)?\s*)<translation type="unfinished"></translation>', message, m.group(0))
text = re.sub(r'<context>.*?</context>', context, text, flags=re.S)
open(path, 'w', encoding='utf-8').write(text)
print(count, 'translated')
