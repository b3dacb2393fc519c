"""Short synthesised MP3 sounds."""
import array
import math
import random
import subprocess

RATE = 22050
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def _mp3(samples):
    pcm = array.array("h", (int(sample * 9000) for sample in samples))
    command = ["lame", "--quiet", "-r", "-s", str(RATE / 1000), "-m", "m", "-b", "32", "-", "-"]
    return subprocess.run(command, input=pcm.tobytes(), capture_output=True, check=True).stdout


def _fading(seconds):
    """(time, loudness) for each sample of a struck note."""
    count = int(seconds * RATE)
    return ((index / RATE, min(index / 100, 1) * (1 - index / count) ** 2) for index in range(count))


def tune(notes, seconds=0.12):
    """Plucks notes such as "C5 E5 - G5", where "-" is a rest, for `seconds` each."""
    samples = []
    for note in notes.split():
        pitch = 0 if note == "-" else 440 * 2 ** (SEMITONES[note[0]] / 12 + int(note[1]) - 4)
        samples += (loudness * math.sin(math.tau * pitch * time) for time, loudness in _fading(seconds))
    return _mp3(samples)


def noise(seconds=0.2, softness=0.7):
    """A hit or a swish; nearer 1, `softness` makes it a thud."""
    dice, level, samples = random.Random(0), 0, []
    for _, loudness in _fading(seconds):
        level = softness * level + (1 - softness) * dice.uniform(-2, 2)
        samples.append(level * loudness)
    return _mp3(samples)
