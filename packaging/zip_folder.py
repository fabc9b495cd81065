# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Zips a folder so that the same files always give the same bytes: entries in
name order, each with the time of SOURCE_DATE_EPOCH and its permissions only
(no owner, no access or change time, which other zip writers take from the
file system).

usage: zip_folder.py <archive.zip> <parent dir> <folder>"""

import os
import sys
import time
import zipfile
from pathlib import Path


def main():
    archive, parent, folder = sys.argv[1], Path(sys.argv[2]), sys.argv[3]
    stamp = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]  # zip times start in 1980
    files = sorted(p for p in (parent / folder).rglob("*") if p.is_file())
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for path in files:
            entry = zipfile.ZipInfo(path.relative_to(parent).as_posix(), date_time=stamp)
            entry.create_system = 3  # Unix: the permissions below are read
            entry.external_attr = (0o100000 | (path.stat().st_mode & 0o777)) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(entry, path.read_bytes(), compresslevel=9)


if __name__ == "__main__":
    main()
