#!/usr/bin/env python3
"""Renders one sound source into a loudness-normalised MP3.

Kinds:
  speech  a .txt voice line: "say: Well done!" and optional "pitch: CENTS", "tempo: FACTOR",
          spoken by festival's HTS voice, lifted and given a little room by sox
  sox     a .sox recipe: "part: SOX-ARGS" lines rendered from silence and mixed, then an
          optional "post: EFFECTS" line on the mix
  abc     an ABC tune rendered with abc2midi and fluidsynth; "%%sn-loop SECONDS" marks a tune
          written twice through whose second pass is cut out, so the loop carries the first
          pass's tail and repeats without a gap or a click; "%%sn-length SECONDS" cuts a
          phrase short with a fade

Every result is brought to the same short-term loudness (the loudest 0.4 s), never above
-1 dBFS peak, and encoded with lame, for an installed game ("--encoding native") or for the
web ("--encoding web": variable bitrates, a third fewer bytes for a phone's network). A loop
is encoded with one MP3 frame of its own end before it and of its start after it, and the
LAME tag's delay and padding are widened to hide them: a gapless decoder then plays exactly
the loop, and the encoder saw the samples on both sides of the seam, so the seam does not
click.
"""
import argparse
import os
import re
import subprocess
import sys
import wave

RATE = 44100
TARGET_RMS_DB = -16.0
PEAK_LIMIT_DB = -1.0
# What the MP3 may reach once decoded: its overshoot of the source's peak must not clip.
DECODED_PEAK_LIMIT_DB = -0.3
VOICE = "(voice_cmu_us_slt_arctic_hts)"


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)}\n{result.stderr.strip()}")
    return result


def sox(*args):
    """sox seeding its noise and dither alike every time, so a rebuild gives the same bytes
    (and the web's packages keep their names)."""
    return run("sox", "-R", *args)


def recipe(path):
    """Key: value lines, '#' comments; keys may repeat."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, sep, value = line.partition(":")
            if not sep:
                sys.exit(f"{path}: expected 'key: value', got '{line}'")
            entries.append((key.strip(), value.strip()))
    return entries


def speech(source, work):
    entries = dict(recipe(source))
    if "say" not in entries:
        sys.exit(f"{source}: no 'say:' line")
    text_file = work + ".say.txt"
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(entries["say"] + "\n")
    raw = work + ".voice.wav"
    run("text2wave", "-eval", VOICE, text_file, "-o", raw)
    shaped = work + ".wav"
    sox(raw, "-r", str(RATE), "-c", "1", "-b", "16", shaped,
        "silence", "1", "0.02", "0.3%", "reverse", "silence", "1", "0.02", "0.3%", "reverse",
        "pitch", entries.get("pitch", "250"), "tempo", "-s", entries.get("tempo", "0.9"),
        "highpass", "90", "compand", "0.01,0.2", "6:-50,-40,-20,-12,0,-6", "0", "-90", "0.01",
        "reverb", "18", "40", "35", "100", "0", "0",
        "pad", "0.03", "0.12", "fade", "t", "0.01", "reverse", "fade", "t", "0.06", "reverse")
    return shaped


def synth(source, work):
    parts, post = [], []
    for key, value in recipe(source):
        if key == "part":
            parts.append(value.split())
        elif key == "post":
            post = value.split()
        else:
            sys.exit(f"{source}: unknown key '{key}'")
    if not parts:
        sys.exit(f"{source}: no 'part:' line")
    files = []
    for i, args in enumerate(parts):
        part = f"{work}.part{i}.wav"
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", part, *args)
        files.append(part)
    mixed = work + ".wav"
    if len(files) == 1:
        sox(files[0], mixed, *post)
    else:
        sox("-m", *files, mixed, *post)
    return mixed


LOOP_MARK = re.compile(r"^%%sn-loop\s+([0-9.]+)", re.M)


def is_loop(source):
    with open(source, encoding="utf-8") as f:
        return LOOP_MARK.search(f.read()) is not None


def abc(source, work, soundfont):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    loop = LOOP_MARK.search(text)
    length = re.search(r"^%%sn-length\s+([0-9.]+)", text, re.M)
    midi = work + ".mid"
    run("abc2midi", source, "-o", midi)
    rendered = work + ".render.wav"
    run("fluidsynth", "-ni", "-g", "0.6", "-r", str(RATE), "-F", rendered, soundfont, midi)
    out = work + ".wav"
    if loop:
        seconds = float(loop.group(1))
        samples = f"{seconds * RATE:.0f}s"
        sox(rendered, "-b", "16", out, "trim", samples, samples)
    elif length:
        sox(rendered, "-b", "16", out, "trim", "0", length.group(1),
            "fade", "t", "0", "-0", "0.6")
    else:
        sox(rendered, "-b", "16", out, "reverse", "silence", "1", "0.02", "0.1%",
            "fade", "t", "0.05", "reverse")
    return out


def stats(path):
    report = sox(path, "-n", "stats", "-w", "0.4").stderr
    values = {}
    for line in report.splitlines():
        match = re.match(r"(Pk lev dB|RMS Pk dB)\s+(-?[0-9.]+|-inf)", line)
        if match:
            values[match.group(1)] = float(match.group(2))
    return values["Pk lev dB"], values["RMS Pk dB"]


def normalise(path, work):
    peak, loudness = stats(path)
    if loudness == float("-inf"):
        sys.exit(f"{path}: the sound is silent")
    gain = min(TARGET_RMS_DB - loudness, PEAK_LIMIT_DB - peak)
    out = work + ".norm.wav"
    sox(path, out, "gain", f"{gain:.2f}")
    return out


WRAP_FRAMES = 1152


def crc16(data):
    """CRC-16/ARC, the checksum of the LAME tag."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def widen_lame_tag(mp3, extra):
    """Adds `extra` samples to the encoder delay and the padding of the LAME tag."""
    lame = mp3.find(b"LAME", 0, 400)
    if lame < 0:
        sys.exit("lame wrote no LAME tag, so the loop cannot be made gapless")
    b = mp3[lame + 21:lame + 24]
    delay = ((b[0] << 4) | (b[1] >> 4)) + extra
    padding = (((b[1] & 0x0F) << 8) | b[2]) + extra
    if delay > 0xFFF or padding > 0xFFF:
        sys.exit("the loop's delay or padding does not fit the LAME tag")
    mp3[lame + 21:lame + 24] = bytes(
        [delay >> 4, ((delay & 0x0F) << 4) | (padding >> 8), padding & 0xFF])
    crc = crc16(mp3[:lame + 34])
    mp3[lame + 34:lame + 36] = bytes([crc >> 8, crc & 0xFF])


# lame's settings by encoding and kind, mono where the source is mono. The web's: voices (a
# 32 kHz voice, mono) at -V6; effects (hiss and sparkles up to 20 kHz, mono) at -V4, clean up
# to 17.5 kHz (-V5 cuts at 16.5 kHz and leaves holes in a hiss above 12 kHz); jingles and the
# loop (stereo, mostly below 4 kHz) at -V5 and -V6. The rate stays 44.1 kHz, so a loop keeps
# its length in samples and its wrap stays one frame.
MODES = {
    "native": {"mono": ["-b", "96"], "stereo": ["-b", "128"]},
    "web": {"speech": ["-V", "6"], "sox": ["-V", "4"], "abc": ["-V", "5"], "loop": ["-V", "6"]},
}


def lame_mode(encoding, kind, looped, channels):
    table = MODES[encoding]
    if encoding == "native":
        rate = table["mono" if channels == 1 else "stereo"]
    else:
        rate = table["loop" if looped else kind] + ["--resample", str(RATE / 1000)]
    return ["-m", "m" if channels == 1 else "j", *rate]


def decoded_peak_db(mp3, work):
    decoded = work + ".decoded.wav"
    run("lame", "--quiet", "--decode", mp3, decoded)
    return stats(decoded)[0]


def encode(wav, output, mode, loop, work):
    if loop:
        with wave.open(wav, "rb") as f:
            params = f.getparams()
            frames = f.readframes(f.getnframes())
        edge = WRAP_FRAMES * params.nchannels * params.sampwidth
        wrapped = work + ".wrapped.wav"
        with wave.open(wrapped, "wb") as f:
            f.setparams(params)
            f.writeframes(frames[-edge:] + frames + frames[:edge])
        wav = wrapped
    run("lame", "--quiet", "-h", *mode, wav, output)
    if loop:
        with open(output, "rb") as f:
            mp3 = bytearray(f.read())
        widen_lame_tag(mp3, WRAP_FRAMES)
        with open(output, "wb") as f:
            f.write(mp3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["speech", "sox", "abc"])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--work", required=True, help="folder for intermediate files")
    parser.add_argument("--soundfont")
    parser.add_argument("--encoding", choices=sorted(MODES), default="native")
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    work = os.path.join(args.work, os.path.basename(args.output))
    if args.kind == "speech":
        wav = speech(args.source, work)
    elif args.kind == "sox":
        wav = synth(args.source, work)
    else:
        wav = abc(args.source, work, args.soundfont)
    looped = args.kind == "abc" and is_loop(args.source)
    wav = normalise(wav, work)
    channels = int(run("soxi", "-c", wav).stdout.strip())
    mode = lame_mode(args.encoding, args.kind, looped, channels)
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    encode(wav, args.output, mode, looped, work)
    # A low bitrate can overshoot the source's peak: then lowered by as much, never clipped.
    overshoot = decoded_peak_db(args.output, work) - DECODED_PEAK_LIMIT_DB
    if overshoot > 0:
        quieter = work + ".quieter.wav"
        sox(wav, quieter, "gain", f"{-overshoot:.2f}")
        encode(quieter, args.output, mode, looped, work)


if __name__ == "__main__":
    main()
