#!/usr/bin/env python3
"""The elements an HTML parser finds in a file, as JSON on stdout.

{"elementos": [[name, [attribute names]], ...], "titulo": text of <title> or null}

Used by the report's export tests: an export of a report whose texts hold
markup must give the same elements as the export of the same report with
plain texts, and the title must be the text itself.
"""

import html.parser
import json
import sys


class Elementos(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elementos = []
        self.titulo = None
        self.abertos = []

    def handle_starttag(self, tag, attrs):
        self.elementos.append([tag, sorted(nome for nome, _ in attrs)])
        self.abertos.append(tag)
        if tag == "title":
            self.titulo = self.titulo or ""

    def handle_startendtag(self, tag, attrs):
        self.elementos.append([tag, sorted(nome for nome, _ in attrs)])

    def handle_endtag(self, tag):
        if tag in self.abertos:
            while self.abertos and self.abertos.pop() != tag:
                pass

    def handle_data(self, data):
        if self.abertos and self.abertos[-1] == "title":
            self.titulo += data


def main():
    with open(sys.argv[1], encoding="utf-8") as arquivo:
        analisador = Elementos()
        analisador.feed(arquivo.read())
        analisador.close()
    json.dump({"elementos": analisador.elementos, "titulo": analisador.titulo}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
