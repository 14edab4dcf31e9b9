"""The C interface (jwwgaibu.h) as ctypes sees it: the library, its structs, its functions."""
from __future__ import annotations

import ctypes
import os
import sys
from ctypes import POINTER, Structure, c_char_p, c_double, c_int, c_int32, c_size_t, c_uint32, c_void_p
from pathlib import Path
from typing import Any


def _candidates() -> list[str]:
    named = os.environ.get("JWWGAIBU_LIBRARY")
    if named:
        return [named]
    here = Path(__file__).resolve().parent
    if sys.platform == "win32":
        inside = [here / "jwwgaibu.dll"]
        system = ["jwwgaibu.dll"]
    else:
        inside = sorted(here.glob("libjwwgaibu.so*"))
        system = ["libjwwgaibu.so.1"]
    return [str(p) for p in inside if p.exists()] + system


def _load() -> ctypes.CDLL:
    errors = []
    for name in _candidates():
        try:
            return ctypes.CDLL(name)
        except OSError as e:
            errors.append(f"{name}: {e}")
    raise ImportError("jwwgaibu: the shared library was not found (" + "; ".join(errors) +
                      "); install it with cmake --install or set JWWGAIBU_LIBRARY")


lib = _load()


class Attr(Structure):
    _fields_ = [(n, c_int32) for n in ("IPNo", "LGrp", "Lay", "Col", "Ltp", "Wid", "Attr")]


def _with_attr(*fields: tuple[str, Any]) -> list[tuple[str, Any]]:
    return [("att", Attr), *fields]


def _doubles(*names: str) -> list[tuple[str, Any]]:
    return [(n, c_double) for n in names]


class Header(Structure):
    _fields_ = [("MojiCode", c_int32), ("Zusun", c_int32), ("WidF", c_int32), ("IPointN", c_int32),
                *_doubles("Jikukaku", "ZumenXsize", "ZumenYsize", "AreaX1", "AreaY1", "AreaX2", "AreaY2"),
                ("LGrpScale", c_double * 16), ("ZumenFile", c_char_p)]


class Current(Structure):
    _fields_ = [*[(n, c_int32) for n in ("CurLGrp", "CurLay", "CurCol", "CurLtp", "CurWid", "CurMjs")],
                *_doubles("CurMjsW", "CurMjsH", "CurMjsD"), ("CurMjsC", c_int32), ("CurFont", c_char_p)]


class NameState(Structure):
    _fields_ = [("Stat", c_int32), ("Name", c_char_p)]


class TextKind(Structure):
    _fields_ = [*_doubles("mw", "mh", "md"), ("mc", c_int32)]


class IndexPoint(Structure):
    _fields_ = [("flg", c_int32), *_doubles("x", "y"), ("sta", c_int32)]


class EntNo(Structure):
    _fields_ = [("yn", c_int32), ("no", c_int32)]


class Line(Structure):
    _fields_ = _with_attr(("CrvNo", c_int32), *_doubles("x1", "y1", "x2", "y2"))


class Circle(Structure):
    _fields_ = _with_attr(*_doubles("cx", "cy", "cr"))


class Arc(Structure):
    _fields_ = _with_attr(*_doubles("cx", "cy", "cr", "sa", "ea", "he", "ka"))


class Text(Structure):
    _fields_ = _with_attr(*[(n, c_int32) for n in ("no", "cc", "cn")], *_doubles("mw", "mh", "md"),
                          *_doubles("x1", "y1", "x2", "y2"), ("fo", c_char_p), ("st", c_char_p))


class Point(Structure):
    _fields_ = _with_attr(*_doubles("px", "py"))


class Mark(Structure):
    _fields_ = _with_attr(*_doubles("px", "py", "bai", "ang"), ("cod", c_int32))


class Dimension(Structure):
    _fields_ = _with_attr(("lin", Line), ("txt", Text))


class Block(Structure):
    _fields_ = _with_attr(*_doubles("px", "py"), ("nam", c_char_p))


class Solid2(Structure):
    _fields_ = _with_attr(("Color", c_int32), *_doubles("x1", "y1", "x2", "y2"))


class Solid3(Structure):
    _fields_ = _with_attr(("Color", c_int32), *_doubles("x1", "y1", "x2", "y2", "x3", "y3"))


class Solid4(Structure):
    _fields_ = _with_attr(("Color", c_int32), *_doubles("x1", "y1", "x2", "y2", "x3", "y3", "x4", "y4"))


class SolidC(Structure):
    _fields_ = _with_attr(("Color", c_int32), *_doubles("cx", "cy", "cr", "he", "ka", "sa", "da"), ("fl", c_int32))


class SolidD(Structure):
    _fields_ = _with_attr(("Color", c_int32), *_doubles("cx", "cy", "cr", "he", "ka", "sa", "da", "ri"))


H = c_void_p  # the opaque handle
I, D, S = c_int32, c_double, c_char_p


def _declare(name: str, restype: Any, *argtypes: Any) -> None:
    f = getattr(lib, "jwwgaibu_" + name)
    f.restype = restype
    f.argtypes = list(argtypes)


_declare("error_text", c_char_p, c_int, c_int)
_declare("version", c_char_p)
_declare("exchange_file_path", c_char_p)
_declare("argument", c_char_p, c_int, POINTER(c_char_p), I)
# int (*)(void* context): the Esc key's source
KEY_SOURCE = ctypes.CFUNCTYPE(c_int, c_void_p)
_declare("set_escape_key_source", None, KEY_SOURCE, c_void_p)
_declare("DToStr", c_size_t, D, c_char_p, c_size_t)
_declare("FixedText", c_size_t, D, I, c_char_p, c_size_t)
_declare("create", H)
_declare("destroy", None, H)
_declare("open", c_int, H, S)
_declare("save", c_int, H, S)
_declare("system_error", c_uint32, H)
_declare("lost_count", I, H)
_declare("lost_line", I, H, I)
_declare("command_count", I, H)
_declare("command", c_char_p, H, I)
_declare("get_header", c_int, H, POINTER(Header))
_declare("get_current", c_int, H, POINTER(Current))
_declare("get_group", c_int, H, I, POINTER(NameState))
_declare("get_layer", c_int, H, I, I, POINTER(NameState))
_declare("get_text_kind", c_int, H, I, POINTER(TextKind))
_declare("get_rgb", c_int, H, I, POINTER(c_int32))
_declare("get_index_point", c_int, H, I, POINTER(IndexPoint))
_declare("entity_count", I, H, I)
_declare("get_entno", c_int, H, I, POINTER(EntNo))
for _name, _struct in (("line", Line), ("circle", Circle), ("arc", Arc), ("text", Text), ("point", Point),
                       ("mark", Mark), ("dimension", Dimension), ("block", Block), ("solid2", Solid2),
                       ("solid3", Solid3), ("solid4", Solid4)):
    _declare("get_" + _name, c_int, H, I, POINTER(_struct))
_declare("get_solidc", c_int, H, I, I, POINTER(SolidC))
_declare("get_solidd", c_int, H, I, I, POINTER(SolidD))

# The commands: name and the types after the handle.
COMMANDS: dict[str, tuple[Any, ...]] = {
    "SendMem": (S,), "S_Init": (), "S_Comment": (S,), "S_Area": (), "StopJwwGaibu": (),
    "S_DeleteSelection": (), "S_ErrorMessage": (S,), "S_Notice": (S,),
    "S_LGrp": (I,), "S_Lay": (I,), "S_Col": (I, I), "S_Ltp": (I, I), "S_Wid": (I,),
    "S_Mjs": (I, D, D, D, I, I), "S_Mbs": (I,), "S_Font": (S,), "S_PCol": (I, I), "S_SCol": (I,),
    "S_SColRGB": (I, I, I), "S_Attr": (I,), "S_CurAttr": (),
    "S_Ten": (D, D), "S_Mark": (D, D, D, D, I), "S_Line": (D, D, D, D),
    "S_PLineStart": (), "S_PLineEnd": (), "S_PLineSet": (D, D, D, D), "S_PLineReset": (), "S_PLine": (),
    "S_Circle": (D, D, D), "S_Arc": (D, D, D, D, D, D, D), "S_Text": (I, D, D, D, D, S),
    "S_Dim": (D, D, D, D, D, D, D, D, S), "S_Solid2": (D, D, D, D), "S_Solid3": (D, D, D, D, D, D),
    "S_Solid4": (D, D, D, D, D, D, D, D), "S_SolidC": (D, D, D, D, D, D, D, I),
    "S_SolidD": (D, D, D, D, D, D, D, I), "S_SolidO": (D, D, D, D, D, D, D, D),
    "S_SolidG": (D, D, D, D, D, D, D, D),
    "S_EntAll": (I,) * 8, "S_EntAllp": (I,) * 8,
}
for _name, _types in COMMANDS.items():
    _declare(_name, c_int, H, *_types)
