"""The run tune, "Over the Top": road rock in G major. Form A A B break B A, eight bars each."""
import instruments as i
from notation import Player, Tune, figure, melody

A_CHORDS = "G | G | F | C | G | Em | C D | G"
A_OPENING = """
    G4:1 G4:1 B4:1 D5:2 B4:1 D5:1 E5:1 | G5:3 E5:1 D5:2 -:2  |
    F5:1 F5:1 -:1 F5:2 E5:1 C5:1 A4:1  | C5:2 D5:1 E5:3 -:2  |
    G4:1 G4:1 B4:1 D5:2 B4:1 D5:1 E5:1 | G5:3 A5:1 B5:2 G5:2 |"""
A_MELODY = A_OPENING + "E5:1 G5:2 E5:1 F#5:1 A5:2 F#5:1 | G5:4 -:4"
A_INTO_B = A_OPENING + "E5:1 G5:2 E5:1 D5:1 A5:2 F#5:1  | G5:3 -:2 B4:1 C5:1 D5:1"

B_CHORDS = "C | D | Bm | Em | Am | Bm | C | D"
B_MELODY = """
    E5:3 G5:3 E5:2 | F#5:3 A5:3 F#5:2 | B5:3 A5:1 F#5:2 D5:2     | E5:6 -:2 |
    C5:3 E5:3 A5:2 | D5:3 F#5:3 B5:2  | C6:2 B5:1 A5:2 G5:1 E5:2 | A5:4 F#5:1 E5:1 D5:1 -:1"""

BREAK_CHORDS = "Em | Em | C | C | Am | Am | D | G"
BREAK_RIFF = """
    E4:1 E4:1 G4:1 B4:2 A4:1 G4:1 A4:1 | E4:3 -:5 | E4:1 E4:1 G4:1 C5:2 B4:1 G4:1 A4:1  | G4:3 -:5 |
    A4:1 A4:1 C5:1 E5:2 D5:1 C5:1 D5:1 | A4:3 -:5 | D4:1 F#4:1 A4:1 D5:2 A4:1 D5:1 C5:1 | B4:4 -:4"""
BREAK_ANSWERS = """
    -:8 | -:3 B5:1 D6:1 B5:1 E6:2 | -:8 | -:3 C6:1 E6:1 C6:1 G6:2 |
    -:8 | -:3 A5:1 C6:1 A5:1 E6:2 | -:8 | -:4 G5:1 B5:1 C6:1 D6:1"""

BRASS = Player(i.brass, 0, pan=0.1, room=0.5)
TWANG = Player(i.twang_guitar, -0.5, pan=-0.1, room=0.5)
LOW_TWANG = Player(i.twang_guitar, -7, pan=-0.35)
WHISTLE = Player(i.whistle, -3, pan=0.25, room=0.7)
MARIMBA = Player(i.marimba, -10, pan=0.55, room=0.5)
RHYTHM = Player(i.twang_guitar, -7.5, pan=-0.6, room=0.2, strum=0.005)
ORGAN = Player(i.organ, -8.5, pan=0.55, room=0.4)
BASS = Player(i.picked_bass, -2.5, room=0)
KICK = Player(i.kick, -6, room=0.03)
SNARE = Player(i.snare, -8, room=0.45)
TOM = Player(i.tom, -8, pan=-0.25)
HAT = Player(i.hat, -17, pan=0.3, room=0.1)
OPEN_HAT = Player(i.open_hat, -16, pan=0.3, room=0.1)
CYMBAL = Player(i.cymbal, -15, pan=-0.4)


def drum_section(tune, start, kick, snare, top, top_pattern):
    """Seven bars of a beat and one of a fill."""
    beat, fill = range(start, start + 7), [start + 7]
    tune.drum([start], CYMBAL, "X")
    tune.drum(beat, KICK, kick)
    tune.drum(beat, SNARE, snare)
    tune.drum(beat, top, top_pattern)
    tune.drum(fill, KICK, "X...X...")
    tune.drum(fill, SNARE, "....X..xX.Xx....")
    tune.drum(fill, TOM, "............XxXx")


def compose():
    tune = Tune(tempo=150, bars=48)

    for bar in (0, 8, 40):
        tune.play(bar, BASS, figure(A_CHORDS, "R:1 R:1 O:1 R:1 R:1 R:1 F:1 O:1"))
        tune.play(bar, RHYTHM, figure(A_CHORDS, "*:1 -:1 *:0.5 -:0.5 *:1 -:1 *:1 *:0.5 -:0.5 *:1"))
        drum_section(tune, bar, "X..xX...", "..X...X.", HAT, "XxXxXxXx")
    tune.play(0, TWANG, melody(A_MELODY))
    for bar, text in ((8, A_INTO_B), (40, A_MELODY)):
        tune.play(bar, BRASS, melody(text))
        tune.play(bar, LOW_TWANG, melody(text, octaves=-1))
        tune.play(bar, ORGAN, figure(A_CHORDS, "-:1 *:0.5 -:1.5 *:0.5 -:1.5 *:0.5 -:1.5 *:0.5 -:0.5"))

    for bar in (16, 32):
        tune.play(bar, BRASS, melody(B_MELODY))
        tune.play(bar, ORGAN, figure(B_CHORDS, "*:8"))
        tune.play(bar, RHYTHM, figure(B_CHORDS, "*:3 *:3 *:2"))
        tune.play(bar, BASS, figure(B_CHORDS, "R:1 O:1 R:1 O:1 R:1 O:1 F:1 O:1"))
        drum_section(tune, bar, "X.X.X.X.", "..X...X.", OPEN_HAT, ".X.X.X.X")
    tune.play(32, LOW_TWANG, melody(B_MELODY, octaves=-1))
    tune.play(32, MARIMBA, figure(B_CHORDS, "1:1 2:1 3:1 4:1 3:1 2:1 3:1 4:1", octaves=1))

    tune.play(24, TWANG, melody(BREAK_RIFF))
    tune.play(24, WHISTLE, melody(BREAK_ANSWERS))
    tune.play(24, ORGAN, figure(BREAK_CHORDS, "*:2 -:1 *:1 -:4"))
    tune.play(24, BASS, figure(BREAK_CHORDS, "R:3 R:1 -:1 R:1 F:1 O:1"))
    drum_section(tune, 24, "X..X.x..", "....X...", HAT, "X.xxX.xxX.xxX.xx")
    return tune.mix(room_seconds=1.1)
