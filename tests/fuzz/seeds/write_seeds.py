#!/usr/bin/env python3
"""Writes the binary seed inputs of the fuzz targets (seeds/<target>/...).

Each is a tiny, well-formed file of the format its reader takes, built here
field by field, so that a short fuzzing run starts from inputs that reach
deep into the reader. The text seeds beside them are written by hand. Run it
from anywhere; it rewrites only the files it names.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def control_library():
    """A 64-bit little-endian x86-64 shared library that exports the
    registration entry as a function and the player's mark as an int of
    value 1, with no code to run: only the tables the reader looks at."""
    text = b"\x31\xc0\xc3" + b"\x00" * 13  # xor eax, eax; ret
    data = struct.pack("<i", 1) + b"\x00" * 12
    dynstr = b"\x00DllRegisterServer\x00player_control_library\x00"
    entry_name = 1
    mark_name = dynstr.index(b"player_control_library")
    text_index, data_index, dynstr_index = 1, 2, 4
    text_addr, data_addr = 0x1000, 0x2000

    def symbol(name, info, section, value, size):
        return struct.pack("<IBBHQQ", name, info, 0, section, value, size)

    stt_object, stt_func, stb_global = 1, 2, 1
    dynsym = (symbol(0, 0, 0, 0, 0) +
              symbol(entry_name, stb_global << 4 | stt_func, text_index, text_addr, 3) +
              symbol(mark_name, stb_global << 4 | stt_object, data_index, data_addr, 4))
    shstrtab = b"\x00.text\x00.data\x00.dynsym\x00.dynstr\x00.shstrtab\x00"

    header_size, section_header_size = 64, 64
    body = b""
    offsets = []
    for part in (text, data, dynsym, dynstr, shstrtab):
        offsets.append(header_size + len(body))
        body += part
        body += b"\x00" * (-len(body) % 8)
    section_headers_at = header_size + len(body)

    def section(name, kind, flags, addr, index, size, link=0, info=0, entsize=0):
        return struct.pack("<IIQQQQIIQQ", shstrtab.index(name), kind, flags, addr, offsets[index], size,
                           link, info, 8, entsize)

    sht_progbits, sht_strtab, sht_dynsym = 1, 3, 11
    shf_write, shf_alloc, shf_exec = 1, 2, 4
    sections = (b"\x00" * section_header_size +
                section(b".text", sht_progbits, shf_alloc | shf_exec, text_addr, 0, len(text)) +
                section(b".data", sht_progbits, shf_alloc | shf_write, data_addr, 1, len(data)) +
                section(b".dynsym", sht_dynsym, shf_alloc, 0x3000, 2, len(dynsym), dynstr_index, 1, 24) +
                section(b".dynstr", sht_strtab, shf_alloc, 0x3100, 3, len(dynstr)) +
                section(b".shstrtab", sht_strtab, 0, 0, 4, len(shstrtab)))
    ident = b"\x7fELF" + bytes([2, 1, 1, 0]) + b"\x00" * 8
    et_dyn, em_x86_64 = 3, 62
    header = ident + struct.pack("<HHIQQQIHHHHHH", et_dyn, em_x86_64, 1, 0, 0, section_headers_at, 0,
                                 header_size, 0, 0, section_header_size, 6, 5)
    return header + body + sections


def avi_header(frames):
    """The start of an AVI file: RIFF, the header list with the main header
    and one video stream header."""
    def chunk(code, body):
        return code + struct.pack("<I", len(body)) + body + b"\x00" * (len(body) & 1)

    avih = struct.pack("<14I", 66666, 0, 0, 0, frames, 0, 1, 0, 64, 48, 0, 0, 0, 0)
    strh = b"vids" + b"DIB " + struct.pack("<IHHIIIIIIII", 0, 0, 0, 0, 1, 15, 0, frames, 0, 0, 0) + b"\x00" * 8
    strl = chunk(b"LIST", b"strl" + chunk(b"strh", strh))
    hdrl = chunk(b"LIST", b"hdrl" + chunk(b"avih", avih) + strl)
    movi = chunk(b"LIST", b"movi")
    return chunk(b"RIFF", b"AVI " + hdrl + movi)


def cursor_file(kind, width, height, hot_x, hot_y):
    """A .cur (kind 2) or .ico (kind 1) holding one 32-bit picture with its
    transparency mask."""
    rows = b"".join(struct.pack("<I", 0xff000000 | (x * 40) << 8 | y * 40)
                    for y in range(height) for x in range(width))
    mask_row = (width + 31) // 32 * 4
    mask = b"\x00" * (mask_row * height)
    bitmap = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0,
                         0) + rows + mask
    directory = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, hot_x, hot_y, len(bitmap), 6 + 16)
    return directory + entry + bitmap


def animated_cursor(pictures):
    """An .ani file: RIFF ACON with its header and the frames as icons."""
    def chunk(code, body):
        return code + struct.pack("<I", len(body)) + body + b"\x00" * (len(body) & 1)

    anih = struct.pack("<9I", 36, len(pictures), len(pictures), 0, 0, 32, 1, 10, 1)
    frames = b"".join(chunk(b"icon", picture) for picture in pictures)
    return chunk(b"RIFF", b"ACON" + chunk(b"anih", anih) + chunk(b"LIST", b"fram" + frames))


write("fuzz_control_library", "library.ocx", control_library())
write("fuzz_avi_header", "ten-frames.avi", avi_header(10))
write("fuzz_cursor_file", "arrow.cur", cursor_file(2, 4, 4, 1, 2))
write("fuzz_cursor_file", "icon.ico", cursor_file(1, 2, 2, 0, 0))
write("fuzz_cursor_file", "blink.ani",
      animated_cursor([cursor_file(2, 2, 2, 0, 0), cursor_file(2, 2, 2, 1, 1)]))
