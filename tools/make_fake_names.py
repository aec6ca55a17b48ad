#!/usr/bin/env python3
"""Writes assets/fake_names.json: the matchmaking screen's table of invented player names.

Every name is built here from syllables made up for this table, in the Latin (with the marks of
several languages), Cyrillic and Greek scripts: those the game's font draws. The table is
ordered by length (in characters, all in the Basic Multilingual Plane), holds no duplicate and no
empty entry, and a fixed number of entries end in blanks that belong to the name.

    python3 tools/make_fake_names.py            # rewrites assets/fake_names.json
"""
import json
import pathlib
import random

# Entries per length 1..10.
COUNTS = [1, 7, 93, 407, 762, 851, 575, 255, 133, 82]
TRAILING_BLANK_ENTRIES = 243
SEED = 20261227

LATIN = ["ka", "ro", "mi", "zen", "tor", "va", "lu", "dri", "ne", "sa", "bo", "fin", "gal", "ri",
         "mo", "tes", "ul", "yar", "qua", "pel", "dax", "on", "ve", "sto", "lin", "kor", "ema",
         "jo", "nix", "ba", "ter", "whi", "ska", "el", "ru", "ith", "ga", "pho", "cen", "da"]
LATIN_MARKED = ["çe", "şa", "ğu", "ıl", "öz", "ün", "ña", "ão", "él", "ür", "ås", "øy", "ž", "ść",
                "ły", "ná", "ří", "ße", "èn", "ïa"]
CYRILLIC = ["ка", "ро", "ми", "зен", "тор", "ва", "лу", "дри", "не", "са", "бо", "фин", "гал",
            "ря", "шо", "щу", "ёж", "ыр", "эль", "юн", "жа", "цу", "хо", "ві", "її", "ґа"]
GREEK = ["κα", "ρο", "μι", "ζεν", "τορ", "βα", "λυ", "δρι", "νε", "σα", "φιν", "γαλ", "θε", "ξυ",
         "ψα", "ωρ"]
WORDS = ["the", "big", "mr", "not", "pro", "ace", "tiny", "lord", "king", "boss", "wolf", "fox",
         "sun", "dark", "red", "max", "top", "go", "no", "sir"]
TAGS = ["xX", "Xx", "_", "__", "00", "7", "99", "x", "z", "2k", "YT", "TV", "GG", "oO", "Oo"]

SCRIPTS = [(LATIN, 10), (LATIN_MARKED, 3), (CYRILLIC, 4), (GREEK, 2)]


def styled(word, rng):
    roll = rng.random()
    if roll < 0.55:
        return word[:1].upper() + word[1:]
    if roll < 0.7:
        return word.lower()
    if roll < 0.8:
        return word.upper()
    return "".join(c.upper() if rng.random() < 0.4 else c for c in word)


def invented_name(rng):
    """A name-like string in one script (or a short phrase, or a tagged nickname)."""
    kind = rng.random()
    if kind < 0.12:
        words = [rng.choice(WORDS), styled("".join(rng.choices(LATIN, k=rng.randint(1, 2))), rng)]
        return styled(" ".join(words), rng)
    if kind < 0.25:
        core = styled("".join(rng.choices(LATIN, k=rng.randint(1, 3))), rng)
        tag = rng.choice(TAGS)
        return tag + core + tag[::-1] if rng.random() < 0.3 else core + tag
    syllables = rng.choices([s for s, _ in SCRIPTS], weights=[w for _, w in SCRIPTS])[0]
    if syllables is LATIN_MARKED or (syllables is LATIN and rng.random() < 0.2):
        parts = [rng.choice(LATIN), rng.choice(LATIN_MARKED)]
        rng.shuffle(parts)
        parts += rng.choices(LATIN, k=rng.randint(0, 2))
    else:
        parts = rng.choices(syllables, k=rng.randint(1, 4))
    name = "".join(parts)
    return styled(name, rng)


def blank_quota():
    """Entries with trailing blanks per length, spread over lengths 3..10 by their counts."""
    eligible = {length: COUNTS[length - 1] for length in range(3, 11)}
    total = sum(eligible.values())
    quota = {length: TRAILING_BLANK_ENTRIES * n // total for length, n in eligible.items()}
    spare = TRAILING_BLANK_ENTRIES - sum(quota.values())
    for length in sorted(eligible, key=lambda k: -eligible[k])[:spare]:
        quota[length] += 1
    return quota


def names_of_length(length, count, blanks, rng, taken):
    found = []
    while len(found) < count:
        with_blanks = len(found) < blanks
        trail = rng.randint(1, 2) if with_blanks and length > 3 else (1 if with_blanks else 0)
        core = invented_name(rng).strip()
        if len(core) != length - trail or core in taken:
            continue
        name = core + " " * trail
        if name in taken:
            continue
        taken.add(name)
        found.append(name)
    rng.shuffle(found)
    return found


def main():
    rng = random.Random(SEED)
    quota = blank_quota()
    taken = set()
    table = []
    for length, count in enumerate(COUNTS, start=1):
        if length == 1:
            table.append("Ω")
            taken.add("Ω")
            continue
        table += names_of_length(length, count, quota.get(length, 0), rng, taken)
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "fake_names.json"
    text = json.dumps(table, ensure_ascii=False, indent=0)
    out.write_text(text + "\n", encoding="utf-8")
    print(f"{out}: {len(table)} names")


if __name__ == "__main__":
    main()
