"""The one-shot sounds. Pitched ones keep to G major, which sits well over both tunes."""
import numpy as np

import instruments as i
from engines import ENGINES
from notation import hertz
from synthesis import (band, clock, curve, decay, dice, gate, harmonics, in_room, layers, modes, noise,
                       normalised, phase, swept_noise)

# Building blocks.


def notes(instrument, names, step, held):
    """Notes `step` seconds apart; a step of 0 makes a chord."""
    played = [(n * step, 1, instrument(hertz(name), held)) for n, name in enumerate(names.split())]
    return normalised(layers(*played))


def struck(pitch, partials, seed, grit):
    t = clock(6 * max(ring for _, _, ring in partials))
    strike = grit * noise(t, seed, pitch, min(pitch * 8, 12000)) * decay(t, 0.005, 0.0005)
    return normalised((modes(t, pitch, partials) + strike) * gate(t, 0.0003, t[-1] / 4))


def clink(pitch):
    return struck(pitch, [(1, 1, 0.04), (1.72, 0.55, 0.03), (2.33, 0.3, 0.02), (3.9, 0.1, 0.01)], "coin", 0.3)


def clang(pitch, ring=0.12):
    ratios = (1, 1.47, 2.09, 2.56, 3.31, 4.18, 5.43, 6.9)
    return struck(pitch, [(ratio, ratio ** -0.6, ring / ratio ** 0.5) for ratio in ratios], "panel", 1.5)


def knock(pitch):
    return struck(pitch, [(1, 1, 0.018), (2.4, 0.5, 0.009), (4.1, 0.2, 0.005)], "wood", 0.5)


def scatter(voice, count, seconds, low, high):
    """Things falling: thick at first, then fewer and softer."""
    chance = dice(f"{voice.__name__} {count} {seconds}")
    shares = (np.arange(count) + chance.uniform(0, 0.8, count)) / count
    return normalised(layers(*[(seconds * share ** 1.4, 1 - 0.75 * share, voice(chance.uniform(low, high)))
                               for share in shares]))


def whoosh(seconds, start, end):
    t = clock(seconds)
    air = swept_noise(t, "whoosh", start * (end / start) ** (t / seconds))
    return normalised(air * gate(t, 0.4 * seconds, 0.6 * seconds))


def sparkle(step=0.045):
    return notes(i.bell, "G6 B6 D7 A6 E7 G7", step, 0.14)


def bubble(pitch):
    t = clock(0.13)
    angle = phase(t, pitch * (1 + 7 * t))
    return (np.sin(angle) + 0.2 * np.sin(2 * angle)) * decay(t, 0.035, 0.005) * gate(t, 0.001, 0.03)


def impact(pitch, seed):
    """A thud and the crunch of dirt."""
    t = clock(0.7)
    thud = np.sin(phase(t, pitch * (1 + 1.6 * np.exp(-t / 0.03)))) * decay(t, 0.11)
    crunch = noise(t, seed, 250, 3500) * (0.4 + 1.5 * np.abs(noise(t, seed + " grains", 0, 60)))
    return np.tanh(2.2 * (0.35 * thud + crunch * decay(t, 0.11))) * gate(t, 0.001, 0.2)


def boing(pitch):
    t = clock(0.8)
    wobble = pitch * (1 + 0.5 * t) * (1 + 0.22 * np.sin(phase(t, 15 - 6 * t)) * np.exp(-t / 0.4))
    spring = harmonics(t, wobble, lambda k: decay(t, 0.3 / k ** 0.5) / k, top=4000)
    return normalised(spring * gate(t, 0.003, 0.25))


def starter(seconds, turns_per_second):
    t = clock(seconds)
    stroke = np.sin(phase(t, turns_per_second * (0.85 + 0.5 * t)))
    motor = harmonics(t, 150 + 28 * stroke, lambda k: 1 / k, top=2500)
    gears = noise(t, "starter", 500, 3000)
    return normalised((motor + 0.8 * gears) * (0.6 - 0.4 * stroke) * gate(t, 0.02, 0.08))


def rev(engine, *speeds):
    """An idle loop played along (time, pitch) points, dying away at the last."""
    idle, t = ENGINES[engine](), clock(speeds[-1][0])
    speed = curve(t, *speeds)
    x = np.interp(np.cumsum(speed), np.arange(len(idle)), idle, period=len(idle))
    return normalised(x * speed ** 0.7 * gate(t, 0.03, 0.45))


# Menus and money.


def click():
    return layers((0, 1, knock(780)), (0, 0.5, bubble(390)), (0.028, 0.35, knock(1175)))


def swipe():
    return layers((0, 1, whoosh(0.22, 500, 3200)), (0.06, 0.25, whoosh(0.18, 3000, 6500)))


def coin_play():
    """Mostly gone in a tenth of a second: the next coin restarts it, and a cut ring would click."""
    return layers((0, 0.25, clink(hertz("D7"))), (0, 0.6, i.bell(hertz("D6"), 0.035)),
                  (0.032, 1, i.bell(hertz("G6"), 0.07)), (0.032, 0.25, i.bell(hertz("G5"), 0.05)))


def coin_earning_one():
    return in_room(layers((0, 0.6, scatter(clink, 4, 0.16, 2200, 3200)),
                          (0.02, 1, notes(i.bell, "B5 D6 B6", 0.06, 0.18))), 0.5)


def coin_earning_pack():
    return in_room(layers((0, 0.5, knock(170)), (0.02, 1, scatter(clink, 26, 0.9, 1900, 3800)),
                          (0.1, 0.7, notes(i.bell, "G5 B5 D6 G6 B6", 0.09, 0.25))))


def gold_collect():
    return in_room(layers((0, 0.7, clang(hertz("G5"), 0.06)), (0.09, 0.6, clang(hertz("D6"), 0.06)),
                          (0.09, 1, notes(i.bell, "D6 A6", 0.07, 0.25))))


def gold_shin_low():
    return in_room(layers((0, 0.2, whoosh(0.45, 2000, 6000)), (0, 0.4, notes(i.marimba, "G4 D5", 0, 0.2)),
                          (0, 1, notes(i.bell, "G5 B5 D6 E6", 0.06, 0.35))), 1, 0.5)


def gold_shin_high():
    return in_room(layers((0, 0.2, whoosh(0.7, 2500, 9000)), (0, 0.3, notes(i.strings, "G4 D5 B5", 0, 0.6)),
                          (0, 1, notes(i.bell, "B5 D6 E6 G6 A6 B6 D7", 0.05, 0.4)),
                          (0.42, 0.4, sparkle(0.07))), 1.2, 0.6)


def purchase():
    """A till: keys, drawer, bell."""
    return in_room(layers((0, 0.7, knock(520)), (0.06, 0.6, knock(410)), (0.05, 0.3, whoosh(0.16, 700, 1800)),
                          (0.16, 1, notes(i.bell, "G6 B6", 0, 0.35)),
                          (0.2, 0.45, scatter(clink, 8, 0.3, 2300, 3600))), 0.5)


def upgrade():
    """A ratchet, a tap of the hammer and a step up."""
    ratchet = [(0.035 * n, 0.55, clang(1100 + 70 * n, 0.008)) for n in range(5)]
    return in_room(layers(*ratchet, (0.19, 0.5, clang(hertz("G4"), 0.06)),
                          (0.19, 1, notes(i.marimba, "G5 B5 D6", 0.055, 0.05)),
                          (0.355, 0.7, i.bell(hertz("G6"), 0.22))), 0.5)


def congratulations():
    roll = [(0.04 * n, 0.08 + 0.025 * n, i.snare()) for n in range(8)]
    chords = ((0.32, "E4 G4 C5", 0.2), (0.6, "E4 A4 C5", 0.09), (0.74, "F#4 A4 D5", 0.22),
              (1.04, "G3 B4 D5 G5", 0.85))
    fanfare = [(at, 1, notes(i.brass, chord, 0, held)) for at, chord, held in chords]
    return in_room(layers(*roll, *fanfare, (0.32, 0.5, i.tom()), (1.04, 0.6, i.kick()),
                          (1.04, 0.3, i.cymbal()), (1.1, 0.4, sparkle(0.09))), 1.2, 0.5)


# The run. Both engine starts are over before the game stops them at two seconds.


def car_start_1():
    return layers((0, 0.5, knock(900)), (0.05, 0.55, starter(0.55, 8)), (0.52, 0.4, i.kick()),
                  (0.52, 1, rev("Engine Sound", (0, 0.8), (0.25, 2.7), (0.45, 2.3), (0.9, 1.2), (1.35, 1))))


def car_start_2():
    blips = rev("engine-hotrod", (0, 0.9), (0.16, 2.3), (0.42, 1.3), (0.64, 3), (1.05, 1.4), (1.45, 1))
    return layers((0, 0.3, scatter(clink, 3, 0.07, 2600, 3800)), (0.03, 0.5, knock(700)),
                  (0.08, 0.55, starter(0.38, 11)), (0.42, 0.4, i.kick()), (0.42, 1, blips))


def beep():
    """A dashboard chime that drops a third, twice."""
    chime = layers((0, 1, notes(i.organ, "B5 G5", 0.12, 0.055)), (0, 0.5, notes(i.bell, "B5 G5", 0.12, 0.08)))
    return in_room(band(layers((0, 1, chime), (0.34, 1, chime)), 0, 4500), 0.4)


def refuel():
    glugs = [(0.05 + 0.085 * n, 1, bubble(pitch)) for n, pitch in enumerate((230, 290, 350, 440, 540))]
    return in_room(layers((0, 0.5, clang(330, 0.04)), (0.03, 0.25, whoosh(0.5, 700, 2400)), *glugs,
                          (0.48, 0.7, notes(i.bell, "D6 G6", 0.07, 0.2))), 0.5)


def no2():
    t = clock(1.4)
    jet = swept_noise(t, "jet", curve(t, (0, 350), (0.3, 2200), (1.4, 900)), 1)
    flame = noise(t, "flame", 60, 320) * (1 + 0.4 * np.sin(phase(t, 27)))
    turbine = harmonics(t, 260 + 640 * (1 - np.exp(-t / 0.4)), lambda k: k ** -1.5, top=4000)
    burn = (normalised(jet) + 0.6 * flame + 0.13 * turbine) * gate(t, 0.06, 0.95)
    return layers((0, 0.4, whoosh(0.12, 7000, 4000)), (0.03, 0.6, i.kick()), (0.03, 1, burn))


def crash():
    """Bodywork, then loose parts."""
    return in_room(layers((0, 1, impact(62, "body")), (0.005, 0.8, clang(233, 0.2)), (0.17, 0.5, clang(347)),
                          (0.2, 0.3, scatter(clang, 7, 0.6, 700, 1700))), 0.6)


def crash1():
    """A spring gets away."""
    return in_room(layers((0, 1, impact(75, "spring")), (0, 0.6, clang(410)), (0.12, 0.7, boing(165))), 0.6)


def crash2():
    """A lamp breaks and a hubcap spins down."""
    hubcap = [(0.3 + 0.75 * (1 - 0.83 ** n), 0.35 * 0.92 ** n, clang(610 + 6 * n, 0.04)) for n in range(16)]
    return in_room(layers((0, 1, impact(68, "lamp")), (0.02, 0.55, scatter(clink, 20, 0.4, 2800, 5600)),
                          *hubcap), 0.6)


def crash3():
    """A bonk on the helmet, a tumble, and birds round the head."""
    t = clock(0.11)
    tweet = i.whistled(t, curve(t, (0, 2000), (0.05, 2800), (0.11, 2300))) * gate(t, 0.02, 0.05)
    birds = [(0.6 + 0.14 * n, 0.16 - 0.025 * n, tweet) for n in range(4)]
    return in_room(layers((0, 1, knock(520)), (0, 0.9, impact(85, "helmet")), (0.2, 0.6, impact(66, "roll")),
                          (0.25, 0.4, scatter(knock, 9, 0.4, 300, 900)), *birds), 0.6)


def success():
    """Starts together with win_male; both land on G major at 0.72 s."""
    return in_room(layers((0, 0.7, notes(i.brass, "D4 G4 B4", 0.12, 0.08)), (0, 0.4, i.tom()),
                          (0.36, 0.9, notes(i.brass, "G4 C5 E5", 0, 0.12)), (0.36, 0.35, i.snare()),
                          (0.54, 0.9, notes(i.brass, "A4 D5 F#5", 0, 0.12)), (0.54, 0.35, i.snare()),
                          (0.72, 1, notes(i.brass, "G4 B4 D5 G5", 0, 1)), (0.72, 0.3, i.cymbal()),
                          (0.72, 0.4, i.picked_bass(hertz("G2"), 1)), (0.84, 0.35, sparkle(0.12))), 1.3, 0.5)


def win_male():
    """Applause, and someone whistling through their fingers."""
    chance, short, t = dice("crowd"), clock(0.07), clock(0.6)
    claps = []
    for n, at in enumerate(chance.triangular(0, 0.7, 2.6, 190)):
        pitch = chance.uniform(700, 1800)
        clap = noise(short, f"clap {n}", pitch, 2 * pitch) * decay(short, 0.009, 0.0005)
        claps.append((at, chance.uniform(0.3, 1) * min(1, 1.5 - at / 2), clap))
    pitch = curve(t, (0, hertz("D6")), (0.12, hertz("B6")), (0.4, hertz("B6")), (0.6, hertz("G6")))
    return in_room(layers(*claps, (0.72, 0.16, i.whistled(t, pitch) * gate(t, 0.05, 0.2))), 0.9, 0.8)


def failure():
    """A trumpet runs out of puff and a nut drops off."""
    parts = []
    for at, note, held, sag in ((0, "D4", 0.22, 0), (0.24, "Bb3", 0.22, 0), (0.48, "C4", 0.16, 0),
                                (0.66, "A3", 0.2, 0), (0.9, "G3", 0.8, 0.2)):
        t = clock(held)
        pitch = hertz(note) * (1 - sag * (t / held) ** 4)
        mouth = curve(t, (0, 400), (0.1, 1300), (held, 500))
        parts.append((at, 1, i.muted_trumpet(t, pitch, mouth)))
    return in_room(layers(*parts, (0, 0.4, i.upright_bass(hertz("G2"), 0.4)),
                          (0.48, 0.4, i.upright_bass(hertz("D2"), 0.35)),
                          (0.9, 0.45, i.upright_bass(hertz("G1"), 0.4)), (1.72, 0.5, i.tom()),
                          (1.74, 0.25, scatter(clink, 4, 0.3, 1400, 1700))))


# Praise for a long jump: each follows the rhythm and lilt of its word.


def woohoo():
    t = clock(0.72)
    pitch = curve(t, (0, hertz("G4")), (0.16, hertz("D5")), (0.22, hertz("D5")), (0.3, hertz("B5")),
                  (0.5, hertz("B5")), (0.72, hertz("G5")))
    breath = curve(t, (0.17, 1), (0.22, 0.05), (0.28, 1)) * gate(t, 0.04, 0.2)
    return in_room(layers((0, 0.8, i.whistled(t, pitch) * breath), (0.15, 0.2, whoosh(0.2, 800, 2000)),
                          (0.28, 0.5, notes(i.guitar, "G3 D4 G4 B4", 0.015, 0.4)), (0.4, 0.3, sparkle())))


def wow():
    t = clock(0.65)
    pitch = curve(t, (0, hertz("G3")), (0.18, hertz("D4")), (0.38, hertz("D4")), (0.65, hertz("B3")))
    mouth = curve(t, (0, 350), (0.24, 1500), (0.4, 1200), (0.65, 380))
    return in_room(layers((0, 1, i.muted_trumpet(t, pitch, mouth)),
                          (0.18, 0.45, notes(i.bell, "G5 D6 B6", 0.05, 0.25))))


def awasome():
    return in_room(layers((0, 1, notes(i.twang_guitar, "D4 A4 D5", 0.008, 0.17)), (0, 0.5, i.snare()),
                          (0.22, 1, notes(i.twang_guitar, "G3 D4 G4 B4", 0.008, 0.45)), (0.22, 0.5, i.kick()),
                          (0.22, 0.2, i.open_hat()), (0.3, 0.35, sparkle())))


def amazing():
    return in_room(layers((0, 0.7, notes(i.marimba, "G4 B4 D5 E5", 0.035, 0.05)),
                          (0.16, 0.9, notes(i.brass, "D5 G5 B5", 0, 0.2)),
                          (0.1, 0.2, whoosh(0.5, 2000, 8000)),
                          (0.42, 0.8, notes(i.brass, "B4 D5 G5", 0, 0.25)), (0.42, 0.4, sparkle(0.03))))


def great():
    return in_room(layers((0, 0.6, notes(i.brass, "A4 D5", 0, 0.05)), (0.1, 0.4, i.snare()),
                          (0.1, 1, notes(i.brass, "G4 B4 E5 G5", 0, 0.28)),
                          (0.1, 0.4, i.bell(hertz("G6"), 0.25))))
