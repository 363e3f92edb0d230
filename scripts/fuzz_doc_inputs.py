#!/usr/bin/env python3
"""Writes whole input files made from the examples of docs/input-format.md.

A complete example (starting with the format tag) is written as it is.  A
fragment of one block is put into the first complete US example: a SECTIONS,
SOIL LAYERS, LOADING or OPTIONS fragment replaces that block; any other block
goes before END, with the option line that makes the reader take the block.
Usage: fuzz_doc_inputs.py DOC OUTPUT_FOLDER
"""
import os
import re
import sys

OPTION_OF = {
    "GROUPEFF": "UsePYModifiers YES",
    "GROUP EFFECT FACTORS": "UsePYModifiers YES",
    "DEPTHS OF PRINTED P-Y CURVES": "PrintPYCurves YES",
    "PILE PUSHOVER ANALYSIS DATA": "ComputePushover YES",
    "DATA PILE BUCKLING ANALYSIS": "ComputePileBuckling YES",
    "FOUNDATION STIFFNESS": "ComputeKmatrix YES",
    "TIP SHEAR": "UseTipShear YES",
    "TIP MOMENT": "UseTipMoment YES",
    "SOIL MOVEMENTS": "UseSoilMovement ONE",
    "LRFD LOADS": "UseLRFD YES",
    "LRFD FACTORS AND CASES": "UseLRFD YES",
}
NEXT_BLOCK = {"SECTIONS": "SOIL LAYERS\n", "SOIL LAYERS": "LOADING\n", "LOADING": "END\n", "OPTIONS": "SECTIONS\n"}


def replace_block(base, keyword, fragment):
    start = base.find(keyword + "\n")
    end = base.find(NEXT_BLOCK[keyword], start + 1)
    if start < 0 or end < 0:
        return None
    return base[:start] + fragment + base[end:]


def main():
    doc, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    blocks = re.findall(r"```[a-z]*\n(.*?)```", open(doc).read(), re.S)
    whole = [b for b in blocks if b.startswith("TORVIP10\n")]
    base = next(b for b in whole if "Units USCS" in b and "LOADING" in b)
    written = 0
    for n, b in enumerate(blocks):
        keyword = b.split("\n", 1)[0].strip()
        text = None
        if b.startswith("TORVIP10\n"):
            text = b
        elif keyword in NEXT_BLOCK:
            text = replace_block(base, keyword, b if b.endswith("\n") else b + "\n")
        elif keyword and keyword.isupper():
            text = base[: base.rfind("END\n")] + b + ("" if b.endswith("\n") else "\n") + "END\n"
            option = OPTION_OF.get(keyword)
            if option:
                text = text.replace("END OPTIONS\n", option + "\nEND OPTIONS\n", 1)
        if text:
            with open(os.path.join(out, "doc_%02d.lp10" % n), "w") as f:
                f.write(text)
            written += 1
    print("fuzz_doc_inputs: %d inputs from %s" % (written, doc))


if __name__ == "__main__":
    main()
