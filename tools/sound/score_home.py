"""The home tune, "Porch and Spanner": a lazy shuffle in C major. Form A A B A, eight bars each."""
import instruments as i
from notation import Player, Tune, figure, melody

A_CHORDS = "C6 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 G7 | C6"
A_OPENING = """
    E5:1 G5:2 E5:1 D5:1 C5:2 -:1   | -:1 A4:1 C5:1 D5:1 E5:3 -:1 |
    F5:1 A5:2 F5:1 E5:1 D5:2 -:1   | -:1 G4:1 B4:1 C5:1 D5:3 -:1 |
    G5:1 B5:2 G5:1 E5:1 D5:2 E5:1  | C#5:2 E5:1 G5:3 E5:2        |"""
A_MELODY = A_OPENING + "F5:1 E5:1 D5:1 A4:1 B4:2 D5:2 | C5:5 -:3"
A_INTO_B = A_OPENING + "F5:1 E5:1 F5:1 A5:1 G5:2 D5:2 | C5:4 -:1 C5:1 E5:1 G5:1"
A_ANSWERS = """
    -:8 | -:5 E6:1 G6:1 A6:1 | -:8 | -:5 D6:1 F6:1 G6:1 |
    -:8 | -:8                | -:8 | -:3 A6:1 G6:1 E6:1 D6:1 C6:1"""

B_CHORDS = "Fmaj7 | Fm6 | Em7 | Am7 | Dm7 | Em7 | Fmaj7 | G7sus G7"
B_MELODY = """
    A5:4 G5:1 A5:1 C6:2      | Ab5:4 G5:1 F5:1 D5:2    | G5:4 E5:1 G5:1 B5:2      | A5:3 G5:1 E5:3 -:1 |
    F5:3 E5:1 D5:1 F5:2 -:1  | G5:3 F5:1 E5:1 G5:2 -:1 | A5:3 G5:1 A5:1 C6:2 A5:1 | G5:6 -:2"""

MARIMBA = Player(i.marimba, 0, pan=-0.1, room=0.5)
WHISTLE = Player(i.whistle, -0.5, pan=0.1, room=0.7)
LOW_MARIMBA = Player(i.marimba, -7, pan=-0.3, room=0.5)
BELL = Player(i.bell, -9, pan=0.5, room=0.9)
PIANO = Player(i.electric_piano, -6, pan=-0.45, room=0.5)
GUITAR = Player(i.guitar, -8, pan=0.55, room=0.4, strum=0.011)
STRINGS = Player(i.strings, -10, pan=0.2, room=1)
BASS = Player(i.upright_bass, -3, room=0.05)
KICK = Player(i.kick, -10, room=0.05)
RIM = Player(i.rim, -16, pan=-0.2, room=0.6)
SHAKER = Player(i.shaker, -18, pan=0.35)


def compose():
    tune = Tune(tempo=100, bars=32, swing=0.26)

    for bar in (0, 8, 24):
        tune.play(bar, PIANO, figure(A_CHORDS, "*:3 *:1 -:1 *:2 -:1"))
        tune.play(bar, BASS, figure(A_CHORDS, "R:3 F:1 R:2 F:2"))
    for bar in (8, 24):
        tune.play(bar, GUITAR, figure(A_CHORDS, "-:2 *:1 -:3 *:1 *:1"))
    tune.play(0, MARIMBA, melody(A_MELODY))
    tune.play(8, WHISTLE, melody(A_INTO_B))
    tune.play(8, LOW_MARIMBA, melody(A_INTO_B, octaves=-1))
    tune.play(24, MARIMBA, melody(A_MELODY))
    tune.play(24, BELL, melody(A_ANSWERS))
    tune.play(24, STRINGS, figure(A_CHORDS, "*:4 *:4"))

    tune.play(16, WHISTLE, melody(B_MELODY))
    tune.play(16, STRINGS, figure(B_CHORDS, "*:4 *:4"))
    tune.play(16, PIANO, figure(B_CHORDS, "*:4 *:4"))
    tune.play(16, GUITAR, figure(B_CHORDS, "1:1 2:1 3:1 4:1 2:1 3:1 4:1 3:1"))
    tune.play(16, BASS, figure(B_CHORDS, "R:2 F:2 O:2 F:1 R:1"))

    tune.drum(range(32), KICK, "X..xX...")
    tune.drum(range(32), SHAKER, "xxXxxxXx")
    tune.drum([bar for bar in range(32) if bar % 8 != 7], RIM, "..X...X.")
    tune.drum(range(7, 32, 8), RIM, "..X..xXx")
    return tune.mix(room_seconds=1.6)
