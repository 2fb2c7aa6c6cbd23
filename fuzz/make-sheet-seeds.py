#!/usr/bin/env python3
"""Writes the seed games of the sheet fuzzer into corpus/sheet_session/.
The script layout is described in tests/support/SheetSession.h."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'corpus', 'sheet_session')


def num(v):
    if -6 <= v <= 41:
        return bytes([v + 6])
    v &= 0xFFFF
    return bytes([0xFF, v & 0xFF, v >> 8])


def mech(numbers, equipment):
    assert len(numbers) == 24
    e = equipment.encode('cp932')
    return b''.join(num(n) for n in numbers) + bytes([len(e)]) + e


def word(v):
    return bytes([v & 0xFF, (v >> 8) & 0xFF])


def pick_track(t, p): return bytes([0, t]) + word(p + 1)
def pick_counter(i, p): return bytes([1, i]) + word(p + 1)
def double_click(b, j): return bytes([2, b, j + 1])
def pick_selector(s, p): return bytes([4, s]) + word(p + 1)
def hit_box(i): return bytes([5, i])
def type_keys(f, c): return bytes([6, f, c])


SELECT = b'\x03'
END = b'\x07'
SAMPLE = [20, 6, 9, 6, 10, 3, 6, 5, 5, 3, 3, 4, 4, 6, 8, 2, 6, 2, 6, 2, 4, 4, 6, 6]

SEEDS = {
    'worked-example-game':
        bytes([0]) + mech(SAMPLE, '2,1,7,13,1,3,17,0.5,5,25,2,3,31,1,8,30,1,9,30,1,9,29,1,1,33,1,7')
        + SELECT + pick_track(1, 3) + pick_track(3, 0) + pick_counter(0, 0) + pick_counter(1, 5)
        + double_click(1, 0) + double_click(1, 1) + double_click(1, 3) + double_click(0, 1)
        + double_click(0, 4) + double_click(0, 2) + double_click(4, 3) + SELECT + SELECT + END,
    'two-mechs-seven-bins-overflow':
        bytes([1]) + mech(SAMPLE, '2,1,7')
        + mech(SAMPLE[:5] + [1] * 8 + [0] * 11,
               '17,1,3,18,1,3,19,1,4,20,1,5,21,1,6,22,1,7,23,1,8,24,1,9,2,1,0,2,1,0,30,1,9,29,1,10,33,1,7,33,1,7,')
        + pick_selector(1, 1) + SELECT + pick_counter(5, 0) + pick_track(10, 1) + type_keys(0, 9) + SELECT
        + pick_selector(0, 0) + SELECT + double_click(2, 11),
    'negative-and-odd-entries':
        bytes([0]) + mech([0, 0, 0, 0, 0, 0, -1, -5, 1, 0, 2, -3, 3, 0, -1, 5, 0, 3, -4, 2, 1, 0, 6, 0],
                          '2,-1,7,17,-2,3,19,2.5,12,2,1,-1,31,1,99,34,1,1,-1,1,1,x,1,1,2,1,x7,20,1.5,3,26,1000,0,'
                          '17,0.50,5,5,1')
        + SELECT + pick_track(1, 1) + pick_track(2, 2) + pick_track(3, 1) + pick_track(5, 0) + pick_track(0, 0)
        + hit_box(0) + SELECT,
    'long-tracks':
        bytes([0]) + mech(SAMPLE[:13] + [32767] + SAMPLE[14:], '26,655,3,17,163,5')
        + SELECT + pick_track(0, 7) + pick_counter(0, 32767) + pick_counter(1, 0),
    'hits-before-select':
        bytes([2]) + mech(SAMPLE, '') + mech(SAMPLE, '30,1,0,30,1,0,30,1,0,2,1,0') + mech(SAMPLE, '4,1,0')
        + double_click(1, 0) + double_click(1, 8) + double_click(1, 9) + double_click(1, 2) + double_click(0, 4)
        + double_click(0, 3) + pick_selector(1, 1) + SELECT + double_click(0, 4) + double_click(0, 5) + SELECT
        + pick_selector(0, 2) + SELECT,
}

for name, data in SEEDS.items():
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(data)
