#!/usr/bin/env python3
"""The Windows zip holds what a player needs and nothing else.

usage: zip_contents.py ZIP VERSION

One folder, zappolo-VERSION-windows-x64, holding exactly: the two programs,
the DLLs they load that Windows lacks (each DLL any of them imports is in the
zip or one of Windows' own), the four fonts the game draws with, a licence
text for the game, every library and every font package, and the README,
which names the version.
"""
import re
import subprocess
import sys
import tempfile
import zipfile

WINDOWS_OWN = {"advapi32", "gdi32", "imm32", "kernel32", "msvcrt", "ole32", "oleaut32", "setupapi", "shell32",
               "user32", "version", "winmm"}
EXPECTED = {
    "zappolo.exe", "zappolo-sim.exe", "README.txt",
    "SDL2.dll", "SDL2_ttf.dll", "libfreetype.dll", "libharfbuzz.dll", "zlib1.dll",
    "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
    "fonts/ipag.ttf", "fonts/ipagp.ttf", "fonts/ipam.ttf", "fonts/LiberationMono-Regular.ttf",
    "licences/zappolo.txt", "licences/libsdl2.txt", "licences/libsdl2-ttf.txt", "licences/freetype.txt",
    "licences/harfbuzz.txt", "licences/libz-mingw-w64.txt", "licences/gcc-mingw-w64-x86-64-posix-runtime.txt",
    "licences/mingw-w64-x86-64-dev.txt", "licences/fonts-ipafont-gothic.txt",
    "licences/fonts-ipafont-mincho.txt", "licences/fonts-liberation.txt",
}


def headers(data):
    """What objdump -p says of a program or DLL held in memory."""
    with tempfile.NamedTemporaryFile() as f:
        f.write(data)
        f.flush()
        return subprocess.run(["x86_64-w64-mingw32-objdump", "-p", f.name], capture_output=True, text=True,
                              check=True).stdout


def imports(out):
    return re.findall(r"DLL Name: (\S+)", out)


# Resource types a program must carry: its icon (the pictures and the group
# Explorer picks from) and the manifest.
RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24


def resource_types(out):
    """The types in the resource directory's first level."""
    return {int(t, 16) for t in re.findall(r"^[0-9a-f]{3}   Entry: ID: 0x([0-9a-f]+)", out, re.MULTILINE)}


def main():
    path, version = sys.argv[1], sys.argv[2]
    top = f"zappolo-{version}-windows-x64/"
    failures = []
    with zipfile.ZipFile(path) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
        outside = [n for n in names if not n.startswith(top)]
        if outside:
            failures.append(f"outside {top}: {outside}")
        held = {n[len(top):] for n in names if n.startswith(top)}
        if held != EXPECTED:
            failures.append(f"missing {sorted(EXPECTED - held)}, not expected {sorted(held - EXPECTED)}")
        for name in sorted(held):
            if not name.endswith((".exe", ".dll")):
                continue
            out = headers(z.read(top + name))
            for dll in imports(out):
                if dll not in held and dll.lower().removesuffix(".dll") not in WINDOWS_OWN:
                    failures.append(f"{name} imports {dll}, which is neither in the zip nor Windows' own")
            if name.endswith(".exe"):
                lacking = {RT_ICON, RT_GROUP_ICON, RT_MANIFEST} - resource_types(out)
                if lacking:
                    failures.append(f"{name} lacks the resources of types {sorted(lacking)} (icon, manifest)")
        readme = z.read(top + "README.txt").decode()
        if f"ZAPPOLO {version} for Windows" not in readme:
            failures.append("the README does not name the version")
        for name in held:
            if (name.startswith("licences/") or name.startswith("fonts/")) and z.getinfo(top + name).file_size == 0:
                failures.append(f"{name} is empty")
    for f in failures:
        print(f"FAIL: {f}")
    if not failures:
        print(f"{path}: {len(EXPECTED)} files as expected, every DLL import found, both programs with their icon")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
