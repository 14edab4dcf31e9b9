"""jwwgaibu: the exchange file of the 2D CAD host's external commands (JWC_TEMP.TXT).

Pure Python over the library's C interface; the names are the C++ library's:

    with jwwgaibu.open(folder) as jg:        # reads JWC_TEMP.TXT, arms the writer
        if jg.header.Zusun:                  # "bz" only when the file held it
            jg.SendMem("bz")
        for line in jg.lines():
            jg.S_Ten((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2)
    # saved when the block ends without an exception

Errors raise jwwgaibu.Error with the library's texts (English in str(), Japanese in
.japanese); Esc held during S_EntAll raises jwwgaibu.Stopped, an Error, so the block
ends without saving unless the command catches it. Entities are plain objects (dataclasses), copies of the model's records.
"""
from __future__ import annotations

import ctypes
import dataclasses
import os
from dataclasses import dataclass
from typing import Any, Callable, Iterator, Optional, Union

from . import _native

__all__ = [
    "open", "Exchange", "Error", "Stopped", "set_escape_key_source", "version", "DToStr", "FixedText", "exchange_file_path",
    "Attr", "Header", "Current", "NameState", "TextKind", "IndexPoint",
    "Line", "Circle", "Arc", "Text", "Point", "Mark", "Dimension", "Block",
    "Solid2", "Solid3", "Solid4", "SolidC", "SolidD", "Entity",
    "MODE_HOST", "MODE_COMPACT", "JAPANESE", "ENGLISH",
]

MODE_HOST = 0     # a host number (colour 1..9, 101..116; line type) as it is
MODE_COMPACT = 1  # a compact code, converted as the C++ ConvCol / ConvLtp do
JAPANESE = 0
ENGLISH = 1

OK = 0
NOT_FOUND = 1
BAD_ARGUMENT = 20
STOPPED = 22


def _text(s: str) -> bytes:
    if not isinstance(s, str):
        raise TypeError(f"a text must be str, not {type(s).__name__}")
    return s.encode("utf-8", "surrogatepass")


def _str(b: Optional[bytes]) -> str:
    return "" if b is None else b.decode("utf-8", "replace")


class Error(Exception):
    """A failed open, save or command: status is the C interface's code, system_error the
    system's own (errno, or GetLastError on Windows), 0 when it had none."""

    def __init__(self, status: int, path: str = "", system_error: int = 0) -> None:
        self.status = status
        self.path = path
        self.system_error = system_error
        self.english = _str(_native.lib.jwwgaibu_error_text(status, ENGLISH))
        self.japanese = _str(_native.lib.jwwgaibu_error_text(status, JAPANESE))
        super().__init__(f"{path}: {self.english}" if path else self.english)


class Stopped(Error):
    """The user held Esc: the re-emission stopped. Its lines were taken back, the commands
    sent before it stay (a command that catches this may still save them)."""

    def __init__(self) -> None:
        super().__init__(STOPPED)


# The source in use, kept alive while the library may call it.
_key_source: Any = None


def set_escape_key_source(held: Optional[Callable[[], bool]]) -> None:
    """Where the library reads the Esc key that stops S_EntAll: held() is true while the
    key is down (a program with its own window, or a test). None gives back the system's
    key (on Windows the keyboard; elsewhere never held). The whole program's setting."""
    global _key_source
    if held is None:
        _native.lib.jwwgaibu_set_escape_key_source(_native.KEY_SOURCE(), None)
        _key_source = None
        return
    source = _native.KEY_SOURCE(lambda _context: 1 if held() else 0)
    _native.lib.jwwgaibu_set_escape_key_source(source, None)
    _key_source = source


def version() -> str:
    """The library's version, e.g. "1.1.0"."""
    return _str(_native.lib.jwwgaibu_version())


def exchange_file_path() -> str:
    """JWC_TEMP.TXT beside the running executable (for Python: the interpreter's)."""
    return _str(_native.lib.jwwgaibu_exchange_file_path())


def _copy_out(call: Any, *args: Any) -> str:
    buffer = ctypes.create_string_buffer(32)
    n = call(*args, buffer, len(buffer))
    if n >= len(buffer):
        buffer = ctypes.create_string_buffer(n + 1)
        call(*args, buffer, len(buffer))
    return _str(buffer.value)


def DToStr(value: float) -> str:
    """The format's number text: 15 significant digits, e.g. DToStr(2 / 3) == "0.666666666666667"."""
    return _copy_out(_native.lib.jwwgaibu_DToStr, float(value))


def FixedText(value: float, decimals: int) -> str:
    """value with exactly decimals digits after the ".", e.g. FixedText(2.675, 2) == "2.68"."""
    return _copy_out(_native.lib.jwwgaibu_FixedText, float(value), int(decimals))


# --- plain objects of the model --------------------------------------------------------

@dataclass(frozen=True)
class Attr:
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int


@dataclass(frozen=True)
class Header:
    MojiCode: int
    Zusun: int
    WidF: int
    IPointN: int
    Jikukaku: float
    ZumenXsize: float
    ZumenYsize: float
    AreaX1: float
    AreaY1: float
    AreaX2: float
    AreaY2: float
    LGrpScale: tuple
    ZumenFile: str


@dataclass(frozen=True)
class Current:
    CurLGrp: int
    CurLay: int
    CurCol: int
    CurLtp: int
    CurWid: int
    CurMjs: int
    CurMjsW: float
    CurMjsH: float
    CurMjsD: float
    CurMjsC: int
    CurFont: str


@dataclass(frozen=True)
class NameState:
    Stat: int
    Name: str


@dataclass(frozen=True)
class TextKind:
    mw: float
    mh: float
    md: float
    mc: int


@dataclass(frozen=True)
class IndexPoint:
    flg: int
    x: float
    y: float
    sta: int


@dataclass(frozen=True)
class Line:
    att: Attr
    CrvNo: int
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass(frozen=True)
class Circle:
    att: Attr
    cx: float
    cy: float
    cr: float


@dataclass(frozen=True)
class Arc:
    att: Attr
    cx: float
    cy: float
    cr: float
    sa: float
    ea: float
    he: float
    ka: float


@dataclass(frozen=True)
class Text:
    att: Attr
    no: int
    cc: int
    cn: int
    mw: float
    mh: float
    md: float
    x1: float
    y1: float
    x2: float
    y2: float
    fo: str
    st: str


@dataclass(frozen=True)
class Point:
    att: Attr
    px: float
    py: float


@dataclass(frozen=True)
class Mark:
    att: Attr
    px: float
    py: float
    bai: float
    ang: float
    cod: int


@dataclass(frozen=True)
class Dimension:
    att: Attr
    lin: Line
    txt: Text


@dataclass(frozen=True)
class Block:
    att: Attr
    px: float
    py: float
    nam: str


@dataclass(frozen=True)
class Solid2:
    att: Attr
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass(frozen=True)
class Solid3:
    att: Attr
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float


@dataclass(frozen=True)
class Solid4:
    att: Attr
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float
    x4: float
    y4: float


@dataclass(frozen=True)
class SolidC:
    """"sc" (kind 12) and "se" (13)."""
    att: Attr
    Color: int
    cx: float
    cy: float
    cr: float
    he: float
    ka: float
    sa: float
    da: float
    fl: int


@dataclass(frozen=True)
class SolidD:
    """"so" (kind 14) and "sg" (15)."""
    att: Attr
    Color: int
    cx: float
    cy: float
    cr: float
    he: float
    ka: float
    sa: float
    da: float
    ri: float


Entity = Union[Line, Circle, Arc, Text, Point, Mark, Dimension, Block, Solid2, Solid3, Solid4, SolidC, SolidD]


def _plain(cls: Any, record: Any) -> Any:
    """The dataclass cls with the values of the ctypes record."""
    values = {}
    for field in dataclasses.fields(cls):
        value = getattr(record, field.name)
        if isinstance(value, ctypes.Structure):
            value = _plain({"att": Attr, "lin": Line, "txt": Text}[field.name], value)
        elif isinstance(value, bytes) or (value is None and field.type == "str"):
            value = _str(value)
        elif isinstance(value, ctypes.Array):
            value = tuple(value)
        values[field.name] = value
    return cls(**values)


# kind code: (C getter, ctypes struct, plain class, extra leading argument)
_KINDS: dict[int, tuple[str, Any, Any, Optional[int]]] = {
    1: ("get_line", _native.Line, Line, None),
    2: ("get_circle", _native.Circle, Circle, None),
    3: ("get_arc", _native.Arc, Arc, None),
    4: ("get_text", _native.Text, Text, None),
    5: ("get_point", _native.Point, Point, None),
    6: ("get_mark", _native.Mark, Mark, None),
    7: ("get_dimension", _native.Dimension, Dimension, None),
    8: ("get_block", _native.Block, Block, None),
    9: ("get_solid2", _native.Solid2, Solid2, None),
    10: ("get_solid3", _native.Solid3, Solid3, None),
    11: ("get_solid4", _native.Solid4, Solid4, None),
    12: ("get_solidc", _native.SolidC, SolidC, 12),
    13: ("get_solidc", _native.SolidC, SolidC, 13),
    14: ("get_solidd", _native.SolidD, SolidD, 14),
    15: ("get_solidd", _native.SolidD, SolidD, 15),
}


class Exchange:
    """One exchange with the host: the model read from the file and the command buffer.
    Made by jwwgaibu.open(); usable as a context manager that saves on success."""

    def __init__(self, path: str) -> None:
        self.path = path
        self.lost_lines: list[int] = []
        self._handle = _native.lib.jwwgaibu_create()
        if not self._handle:
            raise MemoryError("jwwgaibu: no memory for an exchange")
        status = _native.lib.jwwgaibu_open(self._handle, _text(path))
        if status != OK:
            error = Error(status, path, _native.lib.jwwgaibu_system_error(self._handle))
            self.close()
            raise error

    # --- life --------------------------------------------------------------------------

    def close(self) -> None:
        """Releases the library's handle; nothing is saved."""
        if self._handle:
            _native.lib.jwwgaibu_destroy(self._handle)
            self._handle = None

    def __enter__(self) -> "Exchange":
        return self

    def __exit__(self, kind: Any, value: Any, traceback: Any) -> None:
        try:
            if kind is None:
                self.save()
        finally:
            self.close()

    def __del__(self) -> None:
        self.close()

    def save(self, path: Optional[str] = None) -> None:
        """Writes the command buffer over the exchange file ("hq" when empty), replaced in
        one step; lost_lines then holds the commands the file's encoding could not keep."""
        target = self.path if path is None else path
        status = _native.lib.jwwgaibu_save(self._live(), _text(target))
        h = self._handle
        self.lost_lines = [_native.lib.jwwgaibu_lost_line(h, i) for i in range(_native.lib.jwwgaibu_lost_count(h))]
        if status != OK:
            raise Error(status, target, _native.lib.jwwgaibu_system_error(h))

    def _live(self) -> Any:
        if not self._handle:
            raise ValueError("jwwgaibu: the exchange is closed")
        return self._handle

    def _get(self, getter: str, struct: Any, *args: int) -> Any:
        record = struct()
        status = getattr(_native.lib, "jwwgaibu_" + getter)(self._live(), *args, ctypes.byref(record))
        if status != OK:
            raise Error(status)
        return record

    def _command(self, status: int) -> None:
        if status == STOPPED:
            raise Stopped()
        if status != OK:
            raise Error(status)

    # --- the model ---------------------------------------------------------------------

    @property
    def header(self) -> Header:
        return _plain(Header, self._get("get_header", _native.Header))

    @property
    def current(self) -> Current:
        """The host's current settings."""
        return _plain(Current, self._get("get_current", _native.Current))

    def group(self, group: int) -> NameState:
        """Layer group 0..15: state and name."""
        return _plain(NameState, self._get("get_group", _native.NameState, group))

    def layer(self, group: int, layer: int) -> NameState:
        return _plain(NameState, self._get("get_layer", _native.NameState, group, layer))

    def text_kind(self, kind: int) -> TextKind:
        """Text kind 1..10 (Mojisyu)."""
        return _plain(TextKind, self._get("get_text_kind", _native.TextKind, kind))

    def rgb(self, i: int) -> int:
        """"hrgb" value 1..356."""
        return int(self._get("get_rgb", ctypes.c_int32, i).value)

    def index_point(self, slot: int) -> IndexPoint:
        """"hp" slot 1..99."""
        return _plain(IndexPoint, self._get("get_index_point", _native.IndexPoint, slot))

    def count(self, kind: int = 0) -> int:
        """Entities of a kind code 1..15, or of the whole index (0)."""
        return int(_native.lib.jwwgaibu_entity_count(self._live(), kind))

    def entities_of(self, kind: int) -> Iterator[Entity]:
        """The entities of one kind code, copies made as the loop goes."""
        getter, struct, cls, lead = _KINDS[kind]
        lead_args = () if lead is None else (lead,)
        for i in range(self.count(kind)):
            yield _plain(cls, self._get(getter, struct, *lead_args, i))

    def __iter__(self) -> Iterator[Entity]:
        """Every entity in file order (the entity index)."""
        for i in range(self.count(0)):
            entry = self._get("get_entno", _native.EntNo, i)
            getter, struct, cls, lead = _KINDS[entry.yn]
            lead_args = () if lead is None else (lead,)
            yield _plain(cls, self._get(getter, struct, *lead_args, entry.no))

    def lines(self) -> Iterator[Line]:
        return self.entities_of(1)  # type: ignore[return-value]

    def circles(self) -> Iterator[Circle]:
        return self.entities_of(2)  # type: ignore[return-value]

    def arcs(self) -> Iterator[Arc]:
        return self.entities_of(3)  # type: ignore[return-value]

    def texts(self) -> Iterator[Text]:
        return self.entities_of(4)  # type: ignore[return-value]

    def points(self) -> Iterator[Point]:
        return self.entities_of(5)  # type: ignore[return-value]

    def commands(self) -> list[str]:
        """The command buffer's lines, in the order save writes them."""
        h = self._live()
        return [_str(_native.lib.jwwgaibu_command(h, i)) for i in range(_native.lib.jwwgaibu_command_count(h))]

    # --- commands (exchange/README.md) ----------------------------------------------------

    def SendMem(self, line: str) -> None:
        """A raw line into the command buffer, e.g. jg.SendMem("bz")."""
        self._command(_native.lib.jwwgaibu_SendMem(self._live(), _text(line)))

    def S_Init(self) -> None:
        """Arms the writer again (open already did)."""
        self._command(_native.lib.jwwgaibu_S_Init(self._live()))

    def S_Comment(self, text: str) -> None:
        """"h#" and the text."""
        self._command(_native.lib.jwwgaibu_S_Comment(self._live(), _text(text)))

    def S_Area(self) -> None:
        """The area rectangle of the "hn" record."""
        self._command(_native.lib.jwwgaibu_S_Area(self._live()))

    def StopJwwGaibu(self) -> None:
        """Discards every buffered line."""
        self._command(_native.lib.jwwgaibu_StopJwwGaibu(self._live()))

    def S_DeleteSelection(self) -> None:
        """"hd" first: the host deletes what it wrote into the file, then draws the output."""
        self._command(_native.lib.jwwgaibu_S_DeleteSelection(self._live()))

    def S_ErrorMessage(self, message: str) -> None:
        """"he" and the message in place of the buffer: shown, nothing drawn."""
        self._command(_native.lib.jwwgaibu_S_ErrorMessage(self._live(), _text(message)))

    def S_Notice(self, notice: str) -> None:
        """"h#" and a notice shown after drawing (the last one only)."""
        self._command(_native.lib.jwwgaibu_S_Notice(self._live(), _text(notice)))

    def S_LGrp(self, lgrp: int) -> None:
        self._command(_native.lib.jwwgaibu_S_LGrp(self._live(), lgrp))

    def S_Lay(self, lay: int) -> None:
        self._command(_native.lib.jwwgaibu_S_Lay(self._live(), lay))

    def S_Col(self, col: int, mode: int = MODE_HOST) -> None:
        self._command(_native.lib.jwwgaibu_S_Col(self._live(), col, mode))

    def S_Ltp(self, ltp: int, mode: int = MODE_HOST) -> None:
        self._command(_native.lib.jwwgaibu_S_Ltp(self._live(), ltp, mode))

    def S_Wid(self, wid: int) -> None:
        self._command(_native.lib.jwwgaibu_S_Wid(self._live(), wid))

    def S_Mjs(self, mjs: int, mw: float, mh: float, md: float, col: int, mode: int = MODE_HOST) -> None:
        self._command(_native.lib.jwwgaibu_S_Mjs(self._live(), mjs, mw, mh, md, col, mode))

    def S_Mbs(self, mbs: int) -> None:
        self._command(_native.lib.jwwgaibu_S_Mbs(self._live(), mbs))

    def S_Font(self, font: str) -> None:
        self._command(_native.lib.jwwgaibu_S_Font(self._live(), _text(font)))

    def S_PCol(self, col: int, mode: int = MODE_HOST) -> None:
        self._command(_native.lib.jwwgaibu_S_PCol(self._live(), col, mode))

    def S_SCol(self, col: int) -> None:
        self._command(_native.lib.jwwgaibu_S_SCol(self._live(), col))

    def S_SColRGB(self, r: int, g: int, b: int) -> None:
        self._command(_native.lib.jwwgaibu_S_SColRGB(self._live(), r, g, b))

    def S_Attr(self, att: int) -> None:
        self._command(_native.lib.jwwgaibu_S_Attr(self._live(), att))

    def S_CurAttr(self) -> None:
        """The host's current group, layer, colour, line type and width."""
        self._command(_native.lib.jwwgaibu_S_CurAttr(self._live()))

    def S_Ten(self, x: float, y: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Ten(self._live(), x, y))

    def S_Mark(self, x: float, y: float, bai: float, ang: float, cod: int) -> None:
        self._command(_native.lib.jwwgaibu_S_Mark(self._live(), x, y, bai, ang, cod))

    def S_Line(self, x1: float, y1: float, x2: float, y2: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Line(self._live(), x1, y1, x2, y2))

    def S_PLineStart(self) -> None:
        self._command(_native.lib.jwwgaibu_S_PLineStart(self._live()))

    def S_PLineEnd(self) -> None:
        self._command(_native.lib.jwwgaibu_S_PLineEnd(self._live()))

    def S_PLineSet(self, x1: float, y1: float, x2: float, y2: float) -> None:
        self._command(_native.lib.jwwgaibu_S_PLineSet(self._live(), x1, y1, x2, y2))

    def S_PLineReset(self) -> None:
        self._command(_native.lib.jwwgaibu_S_PLineReset(self._live()))

    def S_PLine(self) -> None:
        self._command(_native.lib.jwwgaibu_S_PLine(self._live()))

    def S_Circle(self, x: float, y: float, r: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Circle(self._live(), x, y, r))

    def S_Arc(self, x: float, y: float, r: float, sa: float, ea: float, h: float, ka: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Arc(self._live(), x, y, r, sa, ea, h, ka))

    def S_Text(self, no: int, x1: float, y1: float, x2: float, y2: float, text: str) -> None:
        self._command(_native.lib.jwwgaibu_S_Text(self._live(), no, x1, y1, x2, y2, _text(text)))

    def S_Dim(self, lx1: float, ly1: float, lx2: float, ly2: float, tx1: float, ty1: float, tx2: float, ty2: float, text: str) -> None:
        self._command(_native.lib.jwwgaibu_S_Dim(self._live(), lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, _text(text)))

    def S_Solid2(self, x1: float, y1: float, x2: float, y2: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Solid2, x1, y1, x2, y2)

    def S_Solid3(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Solid3, x1, y1, x2, y2, x3, y3)

    def S_Solid4(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float, x4: float, y4: float) -> None:
        self._command(_native.lib.jwwgaibu_S_Solid4, x1, y1, x2, y2, x3, y3, x4, y4)

    def S_SolidC(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, cod: int) -> None:
        self._command(_native.lib.jwwgaibu_S_SolidC(self._live(), x, y, r, h, ka, sa, da, cod))

    def S_SolidD(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, cod: int) -> None:
        self._command(_native.lib.jwwgaibu_S_SolidD(self._live(), x, y, r, h, ka, sa, da, cod))

    def S_SolidO(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, ri: float) -> None:
        self._command(_native.lib.jwwgaibu_S_SolidO(self._live(), x, y, r, h, ka, sa, da, ri))

    def S_SolidG(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, ri: float) -> None:
        self._command(_native.lib.jwwgaibu_S_SolidG(self._live(), x, y, r, h, ka, sa, da, ri))

    def S_EntAll(self, a1: int = -1, a2: int = -1, a3: int = -1, a4: int = -1, a5: int = -1, a6: int = -1, a7: int = -1, a8: int = 0) -> None:
        """Sends every stored entity again; -1 keeps an attribute. Raises Stopped when the
        user held Esc."""
        self._command(_native.lib.jwwgaibu_S_EntAll(self._live(), a1, a2, a3, a4, a5, a6, a7, a8))

    def S_EntAllp(self, a1: int = -1, a2: int = -1, a3: int = -1, a4: int = -1, a5: int = -1, a6: int = -1, a7: int = -1, a8: int = 0) -> None:
        """As S_EntAll, lines of one curve number as one polyline."""
        self._command(_native.lib.jwwgaibu_S_EntAllp(self._live(), a1, a2, a3, a4, a5, a6, a7, a8))

def open(path: Union[str, "os.PathLike[str]"]) -> Exchange:
    """Reads the exchange file: path is its folder (JWC_TEMP.TXT in it) or the file itself.
    Raises Error (e.g. status NOT_FOUND) when it cannot be read."""
    path = os.fspath(path)
    if os.path.isdir(path):
        path = os.path.join(path, "JWC_TEMP.TXT")
    return Exchange(path)
