"""The Python package over the real shared library: the model as plain objects, commands,
save on success and only then, errors with the library's texts."""
import os
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

import pytest

import jwwgaibu

EXAMPLES = Path(os.environ["VEMO_EXAMPLES_DIR"])


@pytest.fixture
def folder(tmp_path: Path) -> Path:
    """host-two-scales.txt (CP932, bz, 1:100 and 1:50) in a folder named in Japanese with a space."""
    d = tmp_path / "外部変形 フォルダ"
    d.mkdir()
    shutil.copy(EXAMPLES / "host-two-scales.txt", d / "JWC_TEMP.TXT")
    return d


def test_the_model_as_plain_objects(folder: Path) -> None:
    with jwwgaibu.open(folder) as jg:
        header = jg.header
        assert header.Zusun == 1 and header.MojiCode == 0
        assert header.LGrpScale[:2] == (100.0, 50.0)
        assert header.ZumenFile == "C:\\jww\\サンプル\\外構 詳細図.jww"
        assert jg.group(1).Name == "詳細図 1/50"
        assert jg.layer(0, 2).Name == "植栽"
        assert jg.text_kind(10).mh == 10
        lines = list(jg.lines())
        assert [(l.x1, l.y1, l.x2, l.y2) for l in lines] == [(0, 0, 150, 0), (150, 0, 150, 90), (0, 150, 100, 150)]
        assert lines[2].att.LGrp == 1 and lines[2].att.Col == 2
        kinds = [type(e).__name__ for e in jg]  # file order
        assert kinds == ["Line", "Line", "Circle", "Line", "Arc"]
        arc = list(jg.arcs())[0]
        assert (arc.cr, arc.sa, arc.ea, arc.he) == (10, 0, 180, 1)
        with pytest.raises(jwwgaibu.Error) as e:
            jg.group(16)
        assert e.value.status == jwwgaibu.BAD_ARGUMENT


def test_saved_on_success_with_the_write_back_lines(folder: Path) -> None:
    with jwwgaibu.open(folder) as jg:
        jg.SendMem("bz")
        jg.S_Ten(1, 2)
        jg.S_PLineStart()
        jg.S_Line(0, 0, 1 / 3, 0)
        jg.S_Notice("2 点")
        jg.S_PLineEnd()
        jg.S_Text(0, 5, 5, 1, 0, "R" + jwwgaibu.DToStr(2 / 3))
        jg.S_DeleteSelection()
    written = (folder / "JWC_TEMP.TXT").read_bytes().decode("cp932").split("\r\n")
    assert written == ["hd", "bz", "pt 1 2", "h#2 点", "pl", "0 0 0.333333333333333 0", "#",
                       'ch 5 5 1 0 "', "R0.666666666666667", ""]


def test_not_saved_after_an_exception(folder: Path) -> None:
    before = (folder / "JWC_TEMP.TXT").read_bytes()
    with pytest.raises(ZeroDivisionError):
        with jwwgaibu.open(folder) as jg:
            jg.S_Ten(1, 2)
            1 / 0
    assert (folder / "JWC_TEMP.TXT").read_bytes() == before


def test_an_error_message_leaves_he_alone(folder: Path) -> None:
    with jwwgaibu.open(folder / "JWC_TEMP.TXT") as jg:
        jg.S_Ten(1, 2)
        jg.S_ErrorMessage("円を選んでください")
        assert jg.commands() == ["he円を選んでください"]


def test_errors_carry_the_librarys_texts(tmp_path: Path) -> None:
    with pytest.raises(jwwgaibu.Error) as e:
        jwwgaibu.open(tmp_path / "無い")
    assert e.value.status == jwwgaibu.NOT_FOUND
    assert e.value.english == "the file or its folder does not exist"
    assert e.value.japanese == "ファイルまたはフォルダーが見つかりません"
    assert str(e.value).endswith("無い: the file or its folder does not exist")
    assert e.value.system_error != 0

    folder = tmp_path / "f"
    folder.mkdir()
    shutil.copy(EXAMPLES / "demo-utf8.txt", folder / "JWC_TEMP.TXT")
    jg = jwwgaibu.open(folder)
    with pytest.raises(jwwgaibu.Error) as e:
        jg.save(str(tmp_path / "無い" / "JWC_TEMP.TXT"))
    assert e.value.status == jwwgaibu.NOT_FOUND
    jg.close()
    with pytest.raises(ValueError):
        jg.S_Ten(0, 0)
    with pytest.raises(TypeError):
        jwwgaibu.open(folder).S_Text(0, 0, 0, 1, 0, b"bytes")  # type: ignore[arg-type]


def test_helpers() -> None:
    assert jwwgaibu.version().count(".") == 2
    assert jwwgaibu.DToStr(1e-5) == "1E-5"
    assert jwwgaibu.FixedText(2.675, 2) == "2.68"
    assert jwwgaibu.DToStr(1 / 7 * 1e300) == "1.42857142857143E299"
    assert jwwgaibu.FixedText(1e20, 15) == "100000000000000000000.000000000000000"  # longer than the first buffer


def _package_copy(tmp_path: Path) -> Path:
    source = tmp_path / "python"
    shutil.copytree(os.environ["VEMO_PYTHON_SOURCE"], source, ignore=shutil.ignore_patterns("__pycache__", "build", "*.egg-info"))
    return source


def test_the_library_inside_the_package_is_found_first(tmp_path: Path) -> None:
    source = _package_copy(tmp_path)
    shutil.copy(os.environ["JWWGAIBU_LIBRARY"], source / "jwwgaibu" / "libjwwgaibu.so.1")
    env = {k: v for k, v in os.environ.items() if k not in ("JWWGAIBU_LIBRARY", "LD_LIBRARY_PATH")}
    env["PYTHONPATH"] = str(source)
    out = subprocess.run([sys.executable, "-c", "import jwwgaibu, jwwgaibu._native as n; print(n.lib._name)"],
                         env=env, capture_output=True, text=True, check=True).stdout.strip()
    assert out == str(source / "jwwgaibu" / "libjwwgaibu.so.1")


@pytest.mark.parametrize("library, tag", [
    (None, "py3-none-any"),
    ("jwwgaibu.dll", "py3-none-win_amd64"),  # where the Windows build's DLL goes
    ("libjwwgaibu.so.1", "py3-none-linux_x86_64"),
])
def test_a_wheel_with_the_library_inside_is_for_its_platform(tmp_path: Path, library: str, tag: str) -> None:
    source = _package_copy(tmp_path)
    if library:
        (source / "jwwgaibu" / library).write_bytes(b"MZ" if library.endswith(".dll") else b"\x7fELF")
    subprocess.run([sys.executable, "-m", "pip", "wheel", "-q", "--no-index", "--no-build-isolation", "--no-deps",
                    "-w", str(tmp_path / "wheel"), str(source)], check=True, capture_output=True)
    (wheel,) = (tmp_path / "wheel").glob("jwwgaibu-*.whl")
    assert wheel.name == f"jwwgaibu-1.1.0-{tag}.whl"
    names = zipfile.ZipFile(wheel).namelist()
    assert "jwwgaibu/py.typed" in names
    if library:
        assert f"jwwgaibu/{library}" in names


def test_esc_stops_the_reemission(folder: Path) -> None:
    before = (folder / "JWC_TEMP.TXT").read_bytes()
    try:
        jwwgaibu.set_escape_key_source(lambda: True)
        with pytest.raises(jwwgaibu.Stopped) as e:
            with jwwgaibu.open(folder) as jg:
                jg.S_Ten(1, 2)
                try:
                    jg.S_EntAllp()
                except jwwgaibu.Stopped:
                    assert jg.commands() == ["pt 1 2"]  # the commands before it stay
                    raise
        assert e.value.status == jwwgaibu.STOPPED and e.value.english == "stopped by the Esc key"
        assert (folder / "JWC_TEMP.TXT").read_bytes() == before  # not saved
    finally:
        jwwgaibu.set_escape_key_source(None)
    with jwwgaibu.open(folder) as jg:
        jg.S_EntAll()
        assert len(jg.commands()) > 5
