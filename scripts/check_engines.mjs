#!/usr/bin/env node
// Checks that every package of package-lock.json admits, in its engines.node,
// the Node.js that Debian 12 ships: scripts/setup.sh installs Debian's nodejs
// where there is none, so a package asking for a newer one breaks the browser
// tests on a fresh machine while machines with a newer Node.js pass.
//
//   node scripts/check_engines.mjs [package-lock.json] [version]
//
// The version defaults to 18.19.0, the oldest Node.js of Debian 12. Exit
// status 1 names each package that excludes it, or a range it cannot read.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const kDebian12Node = '18.19.0';

// [major, minor, patch] of a release version such as "18.19.0" or "v18.19.0".
export function parseVersion(text) {
  const match = /^v?(\d+)\.(\d+)\.(\d+)$/.exec(text.trim());
  if (!match) throw new Error(`not a release version: "${text}"`);
  return match.slice(1, 4).map(Number);
}

function compare(a, b) {
  for (let i = 0; i < 3; ++i) {
    if (a[i] !== b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

const kWildcard = /^[xX*]$/;

// A version as a range writes it: "18", "18.x", "18.19.*", "1.2.3-beta.1".
// Missing or wildcard parts are null; a prerelease tag or build metadata is
// dropped, which for a release version being checked changes nothing but the
// bound of a comparator against that very prerelease.
function parsePartial(text) {
  const match = /^v?=?\s*([0-9]+|[xX*])(?:\.([0-9]+|[xX*]))?(?:\.([0-9]+|[xX*]))?(?:-[0-9A-Za-z.-]+)?(?:\+[0-9A-Za-z.-]+)?$/.exec(text);
  if (!match) return null;
  const parts = match.slice(1, 4).map((p) => (p === undefined || kWildcard.test(p) ? null : Number(p)));
  // "1.x.3" is no version: once a part is missing, the rest are too.
  const firstMissing = parts.indexOf(null);
  if (firstMissing >= 0 && parts.slice(firstMissing).some((p) => p !== null)) return null;
  return parts;
}

function filled(parts) {
  return parts.map((p) => p ?? 0);
}

// The version just past every version a partial one stands for: 18 -> 19.0.0,
// 18.19 -> 18.20.0. For a full version, the next patch.
function pastPartial(parts) {
  const known = parts.indexOf(null) < 0 ? 3 : parts.indexOf(null);
  if (known === 0) return null;
  const next = filled(parts);
  next[known - 1] += 1;
  for (let i = known; i < 3; ++i) next[i] = 0;
  return next;
}

// One comparator as the test it applies to a version.
function comparatorTest(operator, parts) {
  const low = filled(parts);
  const known = parts.indexOf(null) < 0 ? 3 : parts.indexOf(null);
  const past = pastPartial(parts);
  const atLeast = (bound) => (v) => compare(v, bound) >= 0;
  const below = (bound) => (v) => compare(v, bound) < 0;
  const both = (a, b) => (v) => a(v) && b(v);
  const any = () => true;
  switch (operator) {
    case '':
    case '=':
      return known === 0 ? any : both(atLeast(low), below(past));
    case '>':
      return known === 0 ? () => false : atLeast(past);
    case '>=':
      return atLeast(low);
    case '<':
      return known === 0 ? () => false : below(low);
    case '<=':
      return known === 0 ? any : below(past);
    case '~': {
      if (known === 0) return any;
      const upper = known === 1 ? [low[0] + 1, 0, 0] : [low[0], low[1] + 1, 0];
      return both(atLeast(low), below(upper));
    }
    case '^': {
      if (known === 0) return any;
      // The first nonzero part of those given may not change.
      let keep = low.findIndex((p, i) => i < known && p !== 0);
      if (keep < 0) keep = known - 1;
      const upper = [0, 0, 0];
      for (let i = 0; i < keep; ++i) upper[i] = low[i];
      upper[keep] = low[keep] + 1;
      return both(atLeast(low), below(upper));
    }
    default:
      return null;
  }
}

// Whether a release version satisfies a range as npm reads engines fields:
// comparators joined by spaces (all must hold), sets joined by "||" (one
// must), hyphen ranges "A - B", ~ and ^ ranges, x-ranges and partial
// versions. Throws on a range it cannot read, so that nothing passes unread.
export function satisfies(version, range) {
  const v = parseVersion(version);
  // Every set is read before any is tried: a later one that cannot be read fails too.
  const sets = range.split('||').map((set) => setTest(set.trim(), range));
  return sets.some((test) => test(v));
}

function setTest(set, range) {
  const unreadable = () => new Error(`cannot read the range "${range}"`);
  if (set === '') return () => true;
  const hyphen = /^(\S+)\s+-\s+(\S+)$/.exec(set);
  if (hyphen) {
    const from = parsePartial(hyphen[1]);
    const to = parsePartial(hyphen[2]);
    if (!from || !to) throw unreadable();
    const low = comparatorTest('>=', from);
    const high = comparatorTest('<=', to);
    return (v) => low(v) && high(v);
  }
  // An operator may stand apart from its version: ">= 18".
  const tokens = set.replace(/(<=|>=|<|>|=|~>?|\^)\s+/g, '$1').split(/\s+/);
  const tests = tokens.map((token) => {
    const match = /^(<=|>=|<|>|=|~>?|\^)?(.*)$/.exec(token);
    const operator = (match[1] ?? '').replace('~>', '~');
    const parts = parsePartial(match[2]);
    if (!parts) throw unreadable();
    return comparatorTest(operator, parts);
  });
  return (v) => tests.every((test) => test(v));
}

// The locked packages whose engines.node excludes version, as lines to print.
export function excludingPackages(lock, version) {
  const findings = [];
  for (const [name, entry] of Object.entries(lock.packages ?? {})) {
    const wanted = entry.engines?.node;
    if (wanted === undefined) continue;
    const label = name === '' ? '(the project itself)' : name.replace(/^.*node_modules\//, '');
    try {
      if (!satisfies(version, wanted)) {
        findings.push(`${label} ${entry.version ?? ''} asks for Node.js "${wanted}"`);
      }
    } catch (error) {
      findings.push(`${label} ${entry.version ?? ''}: ${error.message}`);
    }
  }
  return findings;
}

function main() {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const lockPath = process.argv[2] ?? path.join(here, '..', 'package-lock.json');
  const version = process.argv[3] ?? kDebian12Node;
  const lock = JSON.parse(fs.readFileSync(lockPath, 'utf8'));
  const count = Object.keys(lock.packages ?? {}).filter((name) => name !== '').length;
  const findings = excludingPackages(lock, version);
  if (findings.length > 0) {
    console.error(`engines: locked packages exclude Node.js ${version} (Debian 12's):`);
    for (const finding of findings) console.error(`  ${finding}`);
    process.exit(1);
  }
  console.log(`engines: all ${count} locked packages admit Node.js ${version} (Debian 12's)`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();
