"""The wheel's tag. The package is pure Python, but a wheel that carries the shared library
inside is for that library's platform: jwwgaibu.dll makes it win_amd64 (the Windows build
is x86-64, from mingw-w64), libjwwgaibu.so* the platform of the build. Any Python 3 and no
Python ABI either way: the library is reached through ctypes. Without a library inside,
py3-none-any. The metadata is in pyproject.toml."""
import sysconfig
from pathlib import Path
from typing import Optional

from setuptools import setup

try:
    from setuptools.command.bdist_wheel import bdist_wheel  # setuptools 70.1 and later
except ImportError:
    from wheel.bdist_wheel import bdist_wheel

PACKAGE = Path(__file__).resolve().parent / "jwwgaibu"


def library_platform() -> Optional[str]:
    if any(PACKAGE.glob("*.dll")):
        return "win_amd64"
    if any(PACKAGE.glob("libjwwgaibu.so*")):
        return sysconfig.get_platform().replace("-", "_").replace(".", "_")
    return None


# The files stay where a pure package's go (Root-Is-Purelib): only the tag says the platform.
class Wheel(bdist_wheel):
    def get_tag(self) -> tuple:
        platform = library_platform()
        return ("py3", "none", platform) if platform else super().get_tag()


setup(cmdclass={"bdist_wheel": Wheel})
