#!/usr/bin/env node
// Times how long headless Chromium (Debian's /usr/bin/chromium, driven by the
// browser tests' playwright-core) takes to open each page named on the command
// line: the seconds until DOMContentLoaded and until the load event, each page
// in a fresh tab of one browser started beforehand (its start is not timed).
//
//   node bench/open_page.mjs [--timeout SECONDS] FILE...
//
// Prints one line per file: its MB (10^6 bytes), the two times, or "over N s"
// when the load event has not come within the timeout (default 300 s).
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const args = process.argv.slice(2);
let timeout = 300;
if (args[0] === '--timeout') {
  timeout = Number(args[1]);
  args.splice(0, 2);
}
if (args.length === 0 || !(timeout > 0)) {
  console.error('usage: node bench/open_page.mjs [--timeout SECONDS] FILE...');
  process.exit(2);
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  for (const file of args) {
    const megabytes = (fs.statSync(file).size / 1e6).toFixed(1);
    const page = await browser.newPage();
    const start = performance.now();
    let contentLoaded = null;
    page.once('domcontentloaded', () => { contentLoaded = (performance.now() - start) / 1000; });
    let result;
    try {
      await page.goto(pathToFileURL(path.resolve(file)).href,
        { waitUntil: 'load', timeout: timeout * 1000 });
      const loaded = (performance.now() - start) / 1000;
      result = `DOMContentLoaded ${contentLoaded.toFixed(1)} s, load ${loaded.toFixed(1)} s`;
    } catch (error) {
      if (error.name !== 'TimeoutError') throw error;
      const shown = contentLoaded === null ? `over ${timeout}` : contentLoaded.toFixed(1);
      result = `DOMContentLoaded ${shown} s, load over ${timeout} s`;
    }
    console.log(`${path.basename(file)} ${megabytes} MB: ${result}`);
    await page.close();
  }
} finally {
  await browser.close();
}
