#!/usr/bin/env python3
"""Turns the catalogue of texts (a GNU gettext .po file, keyed by the German
text) into a C++ header: the entries sorted by their key, for a binary
search. With --missing, lists the keys that have no translation instead and
fails when there is one.

Usage: po_table.py CATALOGUE.po OUTPUT.h
       po_table.py --missing CATALOGUE.po
"""
import sys

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def unquote(text):
    text = text.strip()
    assert text.startswith('"') and text.endswith('"'), text
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == '\\':
            i += 1
            out.append(ESCAPES[body[i]])
        else:
            out.append(c)
        i += 1
    return ''.join(out)


def read_entries(path):
    """The (msgid, msgstr, flags) of every entry but the header."""
    entries, current, field, flags = [], {}, None, set()

    def finish():
        nonlocal current, flags
        if 'msgid' in current and current['msgid']:
            entries.append((current['msgid'], current.get('msgstr', ''), flags))
        current, flags = {}, set()

    with open(path, encoding='utf-8') as po:
        for line in po:
            line = line.rstrip('\n')
            if line.startswith('#,'):
                if 'msgid' in current:
                    finish()
                flags = {f.strip() for f in line[2:].split(',')}
            elif line.startswith('#') or not line.strip():
                if line.strip() == '' and 'msgid' in current:
                    finish()
            elif line.startswith('msgid '):
                if 'msgid' in current:
                    finish()
                field = 'msgid'
                current[field] = unquote(line[6:])
            elif line.startswith('msgstr '):
                field = 'msgstr'
                current[field] = unquote(line[7:])
            elif line.startswith('"'):
                current[field] += unquote(line)
            else:
                sys.exit(f'{path}: cannot read: {line}')
    finish()
    return entries


def cpp_string(text):
    out = []
    for byte in text.encode('utf-8'):
        c = chr(byte)
        if c == '\\' or c == '"':
            out.append('\\' + c)
        elif c == '\n':
            out.append('\\n')
        elif c == '\t':
            out.append('\\t')
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append(f'\\{byte:03o}')
    return '"' + ''.join(out) + '"'


def write_table(entries, output):
    keys = [e[0] for e in entries]
    doubles = sorted({k for k in keys if keys.count(k) > 1})
    if doubles:
        sys.exit('twice in the catalogue: ' + ', '.join(doubles))
    rows = sorted(entries, key=lambda e: e[0].encode('utf-8'))
    with open(output, 'w', encoding='utf-8') as out:
        out.write('// Made by scripts/po_table.py from the catalogue of texts: do not edit.\n')
        out.write('#pragma once\n\n#include <array>\n\n#include "catalogue_entry.h"\n\n')
        out.write('namespace velmar::ui {\n\ninline constexpr std::array<CatalogueEntry, ')
        out.write(f'{len(rows)}> kCatalogue = {{{{\n')
        for msgid, msgstr, flags in rows:
            if 'fuzzy' in flags:
                msgstr = ''
            out.write(f'    {{{cpp_string(msgid)}, {cpp_string(msgstr)}}},\n')
        out.write('}};\n\n}  // namespace velmar::ui\n')


def main(args):
    if args[0] == '--missing':
        missing = [e[0] for e in read_entries(args[1]) if not e[1] or 'fuzzy' in e[2]]
        for key in missing:
            print('no English text:', repr(key))
        return 1 if missing else 0
    write_table(read_entries(args[0]), args[1])
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
