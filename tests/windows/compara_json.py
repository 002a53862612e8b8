# Compares the JSON of sopralis-calc from two builds (the Linux one and the
# Windows one under Wine), project by project and field by field. Numbers
# must be the same doubles, texts the same text; the file's name is compared
# without its folder, which each system writes in its own form.
#   python3 compara_json.py LINUX.json WINDOWS.json
import json
import sys


def nome(caminho):
    return caminho.replace("\\", "/").rsplit("/", 1)[-1]


def diferencas(a, b, onde):
    if type(a) is not type(b):
        yield f"{onde}: {a!r} != {b!r}"
    elif isinstance(a, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                yield f"{onde}.{k}: só em {'Windows' if k not in a else 'Linux'}"
            else:
                yield from diferencas(a[k], b[k], f"{onde}.{k}")
    elif isinstance(a, list):
        if len(a) != len(b):
            yield f"{onde}: {len(a)} != {len(b)} elementos"
        for i, (x, y) in enumerate(zip(a, b)):
            yield from diferencas(x, y, f"{onde}[{i}]")
    elif a != b:
        yield f"{onde}: {a!r} != {b!r}"


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        linux = json.load(f)
    with open(sys.argv[2], encoding="utf-8") as f:
        windows = json.load(f)
    erros = []
    if len(linux) != len(windows):
        erros.append(f"{len(linux)} projetos no Linux, {len(windows)} no Windows")
    campos = 0
    for l, w in zip(linux, windows):
        projeto = nome(l.get("arquivo", "?"))
        if nome(l.get("arquivo", "")) != nome(w.get("arquivo", "")):
            erros.append(f"{projeto}: arquivo {l.get('arquivo')!r} != {w.get('arquivo')!r}")
        l = {k: v for k, v in l.items() if k != "arquivo"}
        w = {k: v for k, v in w.items() if k != "arquivo"}
        campos += len(l)
        erros.extend(f"{projeto}: {d}" for d in diferencas(l, w, "projeto"))
    for e in erros:
        print(e)
    print(f"{len(linux)} projetos, {campos} campos comparados, {len(erros)} diferenças")
    return 1 if erros or not linux else 0


if __name__ == "__main__":
    sys.exit(main())
