# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""The products' facts as their descriptions state them (window captions and
sizes, control rectangles in client pixels and captions, quorvana's About
box), read from the JSON that tests/support/product_facts prints: the file
named by PRODUCT_FACTS, or what `load_from` is given (the Wine tests run the
Windows build's program under Wine)."""

import json
import os


class Facts:
    def __init__(self, data):
        self.data = data

    def caption(self, program):
        return self.data[program]["caption"]

    def rect(self, program, control):
        """(left, top, width, height) in client pixels."""
        return tuple(self.data[program]["controls"][control]["rect"])

    def centre(self, program, control, dx=0, dy=0):
        x, y, w, h = self.rect(program, control)
        return x + w // 2 + dx, y + h // 2 + dy

    def control_caption(self, program, control):
        return self.data[program]["controls"][control]["caption"]

    def client_size(self, program):
        return tuple(self.data[program]["client_size"])

    def outer_size(self, program):
        return tuple(self.data[program]["outer_size"])

    def about(self):
        """quorvana's About box: (title, text with its lines joined by CR)."""
        about = self.data["quorvana"]["about"]
        return about["title"], about["text"]


def load_from(text):
    return Facts(json.loads(text))


def load():
    path = os.environ.get("PRODUCT_FACTS")
    if not path:
        raise RuntimeError("PRODUCT_FACTS names no facts file (the build writes tests/support/product_facts.json)")
    with open(path, encoding="utf-8") as f:
        return load_from(f.read())
