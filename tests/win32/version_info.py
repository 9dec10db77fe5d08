#!/usr/bin/python3
"""The version information Windows shows in velmar.exe's properties.

  version_info.py VELMAR_EXE VERSION_TEXT
"""
import sys

import pefile

GERMAN_UNICODE = "040704b0"   # language 0x0407, code page 1200


def strings_of(executable):
    """The StringFileInfo tables by language and code page, the Translation entries."""
    pe = pefile.PE(executable, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    tables, translations = {}, []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode().lower()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        elif info.Key == b"VarFileInfo":
            for var in info.Var:
                translations += var.entry.values()
    return tables, translations


def main():
    executable, version = sys.argv[1], sys.argv[2]
    tables, translations = strings_of(executable)
    failures = []
    if GERMAN_UNICODE not in tables:
        failures.append("no German (0407, Unicode) string table, only %s" % sorted(tables))
    strings = tables.get(GERMAN_UNICODE, {})
    expected = {"FileDescription": "Denkspiel", "FileVersion": version, "ProductVersion": version,
                "ProductName": "Velmar", "InternalName": "Velmar"}
    for key, value in expected.items():
        if strings.get(key) != value:
            failures.append("%s: expected %r, got %r" % (key, value, strings.get(key)))
    if not any(t.lower().replace(" ", "") == "0x04070x04b0" for t in translations):
        failures.append("Translation is not German with Unicode: %s" % translations)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("version information: %s" % ", ".join("%s %s" % item for item in sorted(strings.items())))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
