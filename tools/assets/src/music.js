// The menu theme and the victory jingle, synthesised note by note (no samples), written as WAV
// and encoded with lame. The theme is rendered as a circle: whatever rings past its end, reverb
// included, is folded back onto its start, so the loop has no seam.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

const RATE = 44100;
const midiHz = (m) => 440 * 2 ** ((m - 69) / 12);

function addVoice(buf, start, f, dur, amp, shape, loop) {
  const { partials, attack, decay, release, detune = 0 } = shape;
  const total = Math.ceil((dur + release * 6) * RATE);
  const s0 = Math.round(start * RATE);
  for (let i = 0; i < total; i++) {
    const t = i / RATE;
    let env = Math.min(1, t / attack);
    if (decay) env *= Math.exp(-t / decay);
    if (t > dur) env *= Math.exp(-(t - dur) / release);
    if (env < 1e-5 && t > attack) { if (t > dur) break; else continue; }
    let v = 0;
    for (const [k, a, kDecay] of partials) {
      const pe = kDecay ? Math.exp(-t / kDecay) : 1;
      v += a * pe * Math.sin(2 * Math.PI * f * k * t);
      if (detune) v += a * pe * Math.sin(2 * Math.PI * f * k * (1 + detune) * t);
    }
    let j = s0 + i;
    if (loop) j %= buf.length; else if (j >= buf.length) break;
    buf[j] += amp * env * v;
  }
}

function addDrum(buf, start, f, amp, loop) {
  const total = Math.ceil(1.6 * RATE);
  const s0 = Math.round(start * RATE);
  let phase = 0;
  for (let i = 0; i < total; i++) {
    const t = i / RATE;
    const freq = f * (1 + 0.6 * Math.exp(-t / 0.03));
    phase += (2 * Math.PI * freq) / RATE;
    const v = (Math.sin(phase) + 0.35 * Math.sin(1.5 * phase) * Math.exp(-t / 0.08)) * Math.exp(-t / 0.35) * Math.min(1, t / 0.004);
    let j = s0 + i;
    if (loop) j %= buf.length; else if (j >= buf.length) break;
    buf[j] += amp * v;
  }
}

const PAD = { partials: [[1, 1], [2, 0.35], [3, 0.18], [4, 0.08], [5, 0.05]], attack: 0.35, release: 0.45, detune: 0.0025 };
const BASS = { partials: [[1, 1], [2, 0.35, 0.4], [3, 0.12, 0.2]], attack: 0.01, decay: 0.9, release: 0.12 };
const BELL = { partials: [[1, 1], [2, 0.45, 0.6], [3, 0.2, 0.35], [4.01, 0.12, 0.2]], attack: 0.006, decay: 1.1, release: 0.25 };
const HORN = { partials: [[1, 1], [2, 0.6], [3, 0.4], [4, 0.25], [5, 0.15], [6, 0.08]], attack: 0.04, release: 0.3, detune: 0.002 };

// A small Schroeder reverb; run over the loop twice so that its tail is periodic too.
function reverb(dry, loop, mix = 0.22) {
  const n = dry.length;
  const combs = [1557, 1617, 1491, 1422].map((d) => ({ d, buf: new Float64Array(d), i: 0, fb: 0.78 }));
  const aps = [225, 556].map((d) => ({ d, buf: new Float64Array(d), i: 0 }));
  const out = new Float64Array(n);
  const passes = loop ? 3 : 1;
  for (let pass = 0; pass < passes; pass++) {
    for (let s = 0; s < n; s++) {
      const x = dry[s];
      let y = 0;
      for (const c of combs) {
        const o = c.buf[c.i];
        c.buf[c.i] = x + o * c.fb;
        c.i = (c.i + 1) % c.d;
        y += o;
      }
      y /= combs.length;
      for (const a of aps) {
        const o = a.buf[a.i];
        const v = y + o * 0.5;
        a.buf[a.i] = v;
        a.i = (a.i + 1) % a.d;
        y = o - v * 0.5;
      }
      if (pass === passes - 1) out[s] = x + mix * y;
    }
  }
  return out;
}

function normalise(buf, peak = 0.89) {
  let max = 0;
  for (const v of buf) max = Math.max(max, Math.abs(v));
  const g = peak / max;
  for (let i = 0; i < buf.length; i++) buf[i] *= g;
}

function fade(buf, seconds, atStart, atEnd) {
  const n = Math.round(seconds * RATE);
  for (let i = 0; i < n; i++) {
    const g = 0.5 - 0.5 * Math.cos((Math.PI * i) / n);
    if (atStart) buf[i] *= g;
    if (atEnd) buf[buf.length - 1 - i] *= g;
  }
}

function wav(buf) {
  const data = Buffer.alloc(buf.length * 2);
  for (let i = 0; i < buf.length; i++) data.writeInt16LE(Math.max(-32767, Math.min(32767, Math.round(buf[i] * 32767))), i * 2);
  const h = Buffer.alloc(44);
  h.write('RIFF', 0); h.writeUInt32LE(36 + data.length, 4); h.write('WAVE', 8); h.write('fmt ', 12);
  h.writeUInt32LE(16, 16); h.writeUInt16LE(1, 20); h.writeUInt16LE(1, 22); h.writeUInt32LE(RATE, 24);
  h.writeUInt32LE(RATE * 2, 28); h.writeUInt16LE(2, 32); h.writeUInt16LE(16, 34); h.write('data', 36);
  h.writeUInt32LE(data.length, 40);
  return Buffer.concat([h, data]);
}

function encode(buf, file, kbps) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-music-'));
  const tmp = path.join(dir, 'in.wav');
  fs.writeFileSync(tmp, wav(buf));
  fs.mkdirSync(path.dirname(file), { recursive: true });
  execFileSync('lame', ['--silent', '--noreplaygain', '-m', 'm', '-b', String(kbps), '-q', '2', tmp, file]);
  fs.rmSync(dir, { recursive: true, force: true });
}

// D minor, 96 beats a minute, sixteen bars: chords, bass, a bell melody and a soft drum.
const CHORDS = {
  Dm: [50, 53, 57], Bb: [46, 50, 53], F: [53, 57, 60], C: [48, 52, 55], Gm: [55, 58, 62], A: [45, 49, 52],
};
const BASS_NOTES = { Dm: [38, 45], Bb: [34, 41], F: [41, 36], C: [36, 43], Gm: [43, 38], A: [33, 40] };
const PROGRESSION = ['Dm', 'Bb', 'F', 'C', 'Dm', 'Bb', 'Gm', 'A', 'Dm', 'Bb', 'F', 'C', 'Gm', 'Bb', 'A', 'A'];
const MELODY = [  // [midi, beats] per bar; 0 is a rest
  [[74, 1], [69, 1], [65, 1], [69, 1]],
  [[74, 1.5], [72, 0.5], [70, 1], [69, 1]],
  [[72, 1], [69, 1], [65, 1.5], [67, 0.5]],
  [[64, 2], [67, 1], [72, 1]],
  [[74, 1], [77, 1], [76, 1], [74, 1]],
  [[74, 1.5], [72, 0.5], [70, 2]],
  [[70, 1], [69, 1], [67, 1], [70, 1]],
  [[69, 3], [0, 1]],
  [[77, 1], [76, 1], [74, 1], [69, 1]],
  [[70, 1], [74, 1], [77, 2]],
  [[77, 1], [76, 0.5], [74, 0.5], [72, 2]],
  [[76, 1], [74, 1], [72, 1], [67, 1]],
  [[70, 1.5], [69, 0.5], [67, 1], [74, 1]],
  [[74, 1], [72, 1], [70, 1], [65, 1]],
  [[64, 1], [69, 1], [73, 2]],
  [[76, 2], [0, 2]],
];

export function mainTheme() {
  const beat = 60 / 96;
  const bar = 4 * beat;
  const buf = new Float64Array(Math.round(PROGRESSION.length * bar * RATE));
  PROGRESSION.forEach((chord, b) => {
    const t0 = b * bar;
    const last = b === PROGRESSION.length - 1;
    for (const m of CHORDS[chord]) addVoice(buf, t0, midiHz(m), last ? 2 * beat : bar - 0.05, 0.07, PAD, true);
    const [root, other] = BASS_NOTES[chord];
    addVoice(buf, t0, midiHz(root), 2 * beat - 0.05, 0.22, BASS, true);
    if (!last) addVoice(buf, t0 + 2 * beat, midiHz(other), 2 * beat - 0.05, 0.16, BASS, true);
    addDrum(buf, t0, midiHz(root - 12) * 2, b % 4 === 0 ? 0.3 : 0.18, true);
    if (!last) addDrum(buf, t0 + 2 * beat, midiHz(root - 12) * 2, 0.1, true);
    let t = t0;
    for (const [m, beats] of MELODY[b]) {
      if (m) addVoice(buf, t, midiHz(m), beats * beat * 0.9, 0.2, BELL, true);
      t += beats * beat;
    }
  });
  const out = reverb(buf, true);
  normalise(out);
  // The tails already wrap around; a few milliseconds of fade at the seam keep a player that
  // pads the MP3 with silence from clicking there too.
  fade(out, 0.012, true, true);
  return out;
}

// C major fanfare: three pickups, a leap, a rising arpeggio and a held chord over a drum roll.
export function victoryJingle() {
  const length = 7.5;
  const buf = new Float64Array(Math.round(length * RATE));
  const notes = [[67, 0, 0.22], [67, 0.25, 0.22], [67, 0.5, 0.22], [72, 0.75, 0.7], [76, 1.5, 0.35], [79, 1.875, 0.35],
    [84, 2.25, 2.6]];
  for (const [m, t, d] of notes) {
    addVoice(buf, t, midiHz(m), d, 0.22, HORN, false);
    addVoice(buf, t, midiHz(m - 12), d, 0.08, HORN, false);
  }
  for (const m of [60, 64, 67, 72]) addVoice(buf, 2.25, midiHz(m), 2.6, 0.09, PAD, false);
  for (const m of [48, 55]) addVoice(buf, 0.75, midiHz(m), 1.4, 0.1, PAD, false);
  addVoice(buf, 2.25, midiHz(36), 2.6, 0.25, BASS, false);
  for (let i = 0; i < 14; i++) addDrum(buf, 2.25 + i * 0.14, 98, 0.05 + i * 0.012, false);
  addDrum(buf, 4.25, 98, 0.35, false);
  for (const [m, t] of [[72, 4.95], [79, 4.95], [84, 4.95]]) addVoice(buf, t, midiHz(m), 0.1, 0.1, BELL, false);
  const out = reverb(buf, false, 0.28);
  normalise(out);
  fade(out, 0.4, false, true);
  return out;
}

export function makeMusic(assetsDir) {
  const main = mainTheme();
  encode(main, path.join(assetsDir, 'sound', 'Main.mp3'), 80);
  const victory = victoryJingle();
  encode(victory, path.join(assetsDir, 'sound', 'Victory.mp3'), 96);
  return { mainSeconds: main.length / RATE, victorySeconds: victory.length / RATE,
    mainSeam: Math.abs(main[main.length - 1] - main[0]) };
}
