#!/usr/bin/env python3
"""Copies the game's sources for the browser build with every non-ASCII
character written as octal escapes of its Shift-JIS (CP932) bytes.

The native build has g++ turn the UTF-8 string literals into Shift-JIS
(-fexec-charset=CP932); emscripten's clang has no such option, so the
browser build compiles these copies instead and gets the same bytes. Octal
escapes are used because one never runs into a following digit the way a
hex escape runs into a following letter. Characters in comments are escaped
too, harmlessly; any there that Shift-JIS lacks become '?'.

usage: sjis_tree.py SRC_DIR OUT_DIR
"""
import os
import sys


def sjis_escapes(ch: str) -> str:
    try:
        raw = ch.encode("cp932")
    except UnicodeEncodeError:
        raw = b"?"
    return "".join("\\%03o" % b for b in raw)


def unicode_escape(ch: str) -> str:
    code = ord(ch)
    return "\\u%04x" % code if code < 0x10000 else "\\U%08x" % code


def convert(text: str) -> str:
    """Plain literals (and comments) get Shift-JIS bytes; u"", U"", u8"" and
    L"" literals keep their characters, as universal-character escapes."""
    out = []
    i, n = 0, len(text)
    wide = False  # inside a u/U/u8/L literal
    quote = None  # the quote character of the literal we are in
    comment = None  # "//" or "/*"
    while i < n:
        ch = text[i]
        if comment == "//":
            if ch == "\n":
                comment = None
        elif comment == "/*":
            if text.startswith("*/", i):
                out.append("*/")
                i += 2
                comment = None
                continue
        elif quote:
            if ch == "\\" and i + 1 < n:
                out.append(text[i:i + 2])
                i += 2
                continue
            if ch == quote:
                quote = None
            elif ord(ch) >= 128:
                out.append(unicode_escape(ch) if wide else sjis_escapes(ch))
                i += 1
                continue
        elif text.startswith("//", i) or text.startswith("/*", i):
            comment = text[i:i + 2]
            out.append(comment)
            i += 2
            continue
        elif ch in "\"'":
            # A digit separator (1'000) is not a literal.
            if ch == "'" and i > 0 and text[i - 1].isalnum() and not text[i - 1] in "uUL8":
                pass
            else:
                j = i
                while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
                    j -= 1
                wide = text[j:i] in ("u", "U", "u8", "L")
                quote = ch
        if ord(ch) >= 128:
            out.append(sjis_escapes(ch))
        else:
            out.append(ch)
        i += 1
    return "".join(out)


def main() -> int:
    src, dst = sys.argv[1], sys.argv[2]
    for root, _dirs, files in os.walk(src):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            with open(path, encoding="utf-8") as f:
                text = convert(f.read())
            out = os.path.join(dst, rel)
            os.makedirs(os.path.dirname(out), exist_ok=True)
            old = None
            if os.path.exists(out):
                with open(out, encoding="ascii") as f:
                    old = f.read()
            if old != text:  # unchanged copies keep their time: no needless rebuilds
                with open(out, "w", encoding="ascii") as f:
                    f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
