// The engines check of scripts/check_engines.mjs: ranges as npm packages
// write them in engines.node, read the way npm reads them, and the check's
// verdict on a lock file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { satisfies } from '../../scripts/check_engines.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const script = path.resolve(here, '..', '..', 'scripts', 'check_engines.mjs');

test('ranges admit or exclude a version as npm reads them', () => {
  const cases = [
    // range, version, admitted
    ['>=18', '18.19.0', true],
    ['>=20', '18.19.0', false],
    ['>= 14.17.0', '18.19.0', true],
    ['>18', '18.19.0', false],  // a partial version: above every 18.x
    ['>18.18', '18.19.0', true],
    ['>18.19', '18.19.0', false],
    ['<18', '18.19.0', false],
    ['<=18', '18.19.0', true],  // every 18.x
    ['<=18.18', '18.19.0', false],
    ['18', '18.19.0', true],
    ['18.x', '18.19.0', true],
    ['18.18.*', '18.19.0', false],
    ['=18.19.0', '18.19.0', true],
    ['v18.19.1', '18.19.0', false],
    ['~18.19.1', '18.19.0', false],
    ['~18.19', '18.19.5', true],
    ['~18', '18.19.0', true],
    ['~>18.18.0', '18.19.0', false],
    ['^18.19.0', '18.19.0', true],
    ['^18.20', '18.19.0', false],
    ['^16.13.0', '18.19.0', false],
    ['^0.2.3', '0.2.9', true],
    ['^0.2.3', '0.3.0', false],
    ['^0.0.3', '0.0.4', false],
    ['^0.0', '0.0.9', true],
    ['^0', '1.0.0', false],
    ['^14.17.0 || ^16.13.0 || >=18.0.0', '18.19.0', true],
    ['^18.19.0 || >=20', '18.18.2', false],
    ['>=16 <18', '18.19.0', false],
    ['>=16 <19', '18.19.0', true],
    ['14 - 18', '18.19.0', true],
    ['16 - 18.18', '18.19.0', false],
    ['16.0.0 - 18.19.0', '18.19.0', true],
    ['>=18.0.0-0', '18.19.0', true],
    ['*', '18.19.0', true],
    ['', '18.19.0', true],
  ];
  for (const [range, version, admitted] of cases) {
    assert.equal(satisfies(version, range), admitted, `"${range}" against ${version}`);
  }
});

test('a range that cannot be read is an error, wherever it stands among the sets', () => {
  for (const range of ['>=banana', '18.x.1', '>=', '>=18 || node 20', '1.2.3 - ', '=>18']) {
    assert.throws(() => satisfies('18.19.0', range), /cannot read the range/, range);
  }
});

function runCheck(packages, version) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'docbase_engines_'));
  try {
    const lock = path.join(folder, 'package-lock.json');
    fs.writeFileSync(lock, JSON.stringify({ lockfileVersion: 3, packages }));
    return spawnSync(process.execPath, [script, lock, ...(version ? [version] : [])],
      { encoding: 'utf8' });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

test('the check fails naming each locked package that excludes the version', () => {
  const result = runCheck({
    '': { name: 'docbase-browser-tests', devDependencies: { 'playwright-core': '1.65.2' } },
    'node_modules/playwright-core': { version: '1.65.2', engines: { node: '>=20' } },
    'node_modules/a/node_modules/b': { version: '2.0.0', engines: { node: '^16 || >=18.20' } },
    'node_modules/c': { version: '1.0.0', engines: { node: '>=18 <=latest' } },
    'node_modules/d': { version: '1.0.0' },
    'node_modules/e': { version: '3.1.0', engines: { node: '>=14' } },
  });
  assert.equal(result.status, 1, result.stdout + result.stderr);
  assert.match(result.stderr, /exclude Node\.js 18\.19\.0/);
  assert.match(result.stderr, /playwright-core 1\.65\.2 asks for Node\.js ">=20"/);
  assert.match(result.stderr, /\bb 2\.0\.0 asks for Node\.js "\^16 \|\| >=18\.20"/);
  assert.match(result.stderr, /\bc 1\.0\.0: cannot read the range/);
  assert.doesNotMatch(result.stderr, /\b[de] [0-9]/);
});

test('the check passes a lock whose packages all admit the version, and takes another version', () => {
  const packages = {
    '': { name: 'docbase-browser-tests' },
    'node_modules/playwright-core': { version: '1.61.1', engines: { node: '>=18' } },
    'node_modules/d': { version: '1.0.0' },
  };
  const passed = runCheck(packages);
  assert.equal(passed.status, 0, passed.stderr);
  assert.match(passed.stdout, /all 2 locked packages admit Node\.js 18\.19\.0/);
  const older = runCheck(packages, '16.20.2');
  assert.equal(older.status, 1, older.stdout);
  assert.match(older.stderr, /playwright-core 1\.61\.1 asks for Node\.js ">=18"/);
});
