#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The script tool's `sound`: a WAV (RIFF, PCM, 16-bit, 2 channels, 48 kHz) of exactly 48
# frames per millisecond since the previous `sound`, the same bytes on every run; silent
# before anything plays; a bomb's blips start on the round's ticks, 75 ms apart, to the side
# the bomb lies on and centred once the ship's laser is under it; Pause silences them; no
# sample above -12 dBFS. The player's key S turns the cues off at once and on again, and
# changes nothing in play.
#
#     sound_file.py DROVANA-SCRIPT
import array
import os
import struct
import subprocess
import sys
import tempfile

PEAK = 8230  # -12 dBFS
FRAMES_PER_MS = 48

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(tool, lines, work):
    script = os.path.join(work, "script")
    with open(script, "w") as out:
        out.write("\n".join(lines) + "\n")
    done = subprocess.run([tool, script], cwd=work, capture_output=True, timeout=120)
    if done.returncode != 0:
        raise SystemExit(f"the tool failed ({done.returncode}): {done.stderr.decode()}")


def read_wav(path):
    """The header's fields and the samples, left and right interleaved."""
    with open(path, "rb") as wav:
        data = wav.read()
    riff, size, wave, fmt, fmt_size, pcm, channels, rate, per_second, per_frame, bits, \
        chunk, data_size = struct.unpack("<4sI4s4sIHHIIHH4sI", data[:44])
    header = (riff, size, wave, fmt, fmt_size, pcm, channels, rate, per_second, per_frame,
              bits, chunk, data_size)
    samples = array.array("h")
    samples.frombytes(data[44:])
    if sys.byteorder == "big":
        samples.byteswap()
    return header, samples, data


def expected_header(frames):
    data_size = frames * 4
    return (b"RIFF", 36 + data_size, b"WAVE", b"fmt ", 16, 1, 2, 48000, 192000, 4, 16,
            b"data", data_size)


def onsets(samples):
    """The frames where a sound starts after at least 2 ms of silence."""
    found, quiet = [], 10**9
    for frame in range(len(samples) // 2):
        loud = samples[2 * frame] != 0 or samples[2 * frame + 1] != 0
        if loud and quiet >= 2 * FRAMES_PER_MS:
            found.append(frame)
        quiet = 0 if loud else quiet + 1
    return found


def energy(samples, first, frames):
    left = sum(samples[2 * f] ** 2 for f in range(first, first + frames))
    right = sum(samples[2 * f + 1] ** 2 for f in range(first, first + frames))
    return left, right


def check_pieces(tool, work):
    lines = ["wait 40", "sound quiet.wav", "menu 1 Bomb", "wait 1000", "sound a.wav",
             "wait 333", "sound b.wav", "sound empty.wav"]
    run(tool, lines, work)
    for name, ms in (("quiet", 40), ("a", 1000), ("b", 333), ("empty", 0)):
        header, samples, _ = read_wav(os.path.join(work, name + ".wav"))
        check(header == expected_header(ms * FRAMES_PER_MS),
              f"{name}.wav: header {header}, not that of {ms} ms")
        check(len(samples) == 2 * ms * FRAMES_PER_MS, f"{name}.wav: {len(samples)} samples")
        check(max(map(abs, samples), default=0) <= PEAK, f"{name}.wav: a sample above -12 dBFS")
    _, quiet, _ = read_wav(os.path.join(work, "quiet.wav"))
    check(not any(quiet), "quiet.wav: sound before anything played")
    _, a, first = read_wav(os.path.join(work, "a.wav"))
    # The round starts at 40 ms (the menu) and ticks every 75 ms from there.
    starts = onsets(a)
    # (Each blip rises from 0, so its first frame or two round to silence.)
    expected = [75 * FRAMES_PER_MS * n for n in range(14)]
    check(len(starts) == len(expected) and
          all(0 <= start - tick <= 3 for start, tick in zip(starts, expected)),
          f"a.wav: blips start at frames {starts[:6]}..., not every 75 ms")
    # The first bomb at 2086.7349, the ship's laser at 3500: it lies to the left.
    left, right = energy(a, 0, 20 * FRAMES_PER_MS)
    check(left > 4 * right, f"a.wav: the bomb to the left sounds at {left} left, {right} right")
    # The same script gives the same bytes.
    run(tool, lines, work)
    check(read_wav(os.path.join(work, "a.wav"))[2] == first, "a second run gave other bytes")


def check_centre_and_pause(tool, work):
    # Eleven steps left put the laser at 2400, under the bomb at 2086.7349 (within 400).
    lines = ["menu 1 Bomb"] + ["key Left"] * 11 + ["wait 150", "sound centred.wav",
                                                    "menu Pause", "wait 500", "sound paused.wav"]
    run(tool, lines, work)
    _, centred, _ = read_wav(os.path.join(work, "centred.wav"))
    blip = 75 * FRAMES_PER_MS  # the first tick's blip, after the ship's steps have died away
    left, right = energy(centred, blip, 20 * FRAMES_PER_MS)
    check(left > 0 and left == right, f"centred.wav: {left} left, {right} right, not equal")
    _, paused, _ = read_wav(os.path.join(work, "paused.wav"))
    check(not any(paused), "paused.wav: the bomb is still heard during the pause")


def check_switch(tool, work):
    # The round ticks at 75 ms, 150 ms, ... from the menu; S at 300 ms and at 600 ms, after
    # those moments' ticks. The same round without the keys is what the cues play when on.
    pieces = ["menu 1 Bomb", "wait 300", "sound on.wav", "key S", "wait 300", "sound off.wav",
              "key S", "wait 300", "sound again.wav", "dump"]
    switched = subprocess.run([tool], input="\n".join(pieces) + "\n", cwd=work,
                              capture_output=True, text=True, timeout=120).stdout
    wavs = {name: read_wav(os.path.join(work, name + ".wav"))[1] for name in ("on", "off", "again")}
    plain = subprocess.run([tool], input="\n".join(
        line.replace(".wav", "_plain.wav") for line in pieces if line != "key S") + "\n",
        cwd=work, capture_output=True, text=True, timeout=120).stdout
    plain_wavs = {name: read_wav(os.path.join(work, name + "_plain.wav"))[1]
                  for name in ("on", "off", "again")}
    check(switched == plain and "Timer1.Enabled True" in plain,
          "the cues' switch changed the state of play")
    check(wavs["on"] == plain_wavs["on"] and any(wavs["on"]), "on.wav: not the round's cues")
    check(any(plain_wavs["off"]) and not any(wavs["off"]),
          "off.wav: cues heard while the player has them off")
    # Back on, the next tick blips as the round does; the 600 ms one came before the key.
    tick = 2 * 75 * FRAMES_PER_MS  # samples: two a frame
    again, plain_again = wavs["again"], plain_wavs["again"]
    check(not any(again[:tick]) and again[tick:] == plain_again[tick:] and any(again[tick:]), "again.wav: the cues did not come back on the next tick")


def main():
    tool = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        check_pieces(tool, work)
        check_centre_and_pause(tool, work)
        check_switch(tool, work)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
