// Headless Chromium spoken to over its DevTools pipe (no package beyond node and chromium), and the
// pages it opens, served from a folder on 127.0.0.1.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

export const Width = 540;
export const Height = 960;
const LoadSeconds = 90;

/// The folder's files; `routes` answers the paths it names instead.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
export function serve(root, routes = {}) {
  const server = createServer((request, response) => {
    const route = routes[new URL(request.url, 'http://x').pathname];
    if (route) {
      route(request, response);
      return;
    }
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(root, path === '/' ? 'index.html' : path);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- Chromium over its DevTools pipe -----------------------------------------------------------
export class Browser {
  constructor() {
    this.profile = mkdtempSync(join(tmpdir(), 'gravetap-chromium-'));
    const flags = ['--headless', '--disable-gpu', '--enable-logging=stderr', '--remote-debugging-pipe',
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      `--user-data-dir=${this.profile}`, `--window-size=${Width},${Height}`, '--no-first-run',
      '--no-default-browser-check', '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    this.process = spawn(process.env.CHROMIUM || 'chromium', flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.log = [];
    this.process.stderr.on('data', (chunk) => this.log.push(String(chunk)));
    this.pending = new Map();
    this.nextId = 1;
    this.buffer = '';
    this.process.stdio[4].on('data', (chunk) => this.receive(chunk));
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
  }

  receive(chunk) {
    this.buffer += chunk.toString('utf8');
    let end;
    while ((end = this.buffer.indexOf('\0')) >= 0) {
      const message = JSON.parse(this.buffer.slice(0, end));
      this.buffer = this.buffer.slice(end + 1);
      const waiter = this.pending.get(message.id);
      if (waiter) {
        this.pending.delete(message.id);
        message.error ? waiter.reject(new Error(`${waiter.method}: ${message.error.message}`)) : waiter.resolve(message.result);
      }
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  async close() {
    this.send('Browser.close').catch(() => {});
    await Promise.race([this.exited, new Promise((resolve) => setTimeout(resolve, 5000))]);
    if (this.process.exitCode === null) this.process.kill('SIGKILL');
    rmSync(this.profile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
  }
  static async open(browser) {
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(browser, sessionId);
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width: Width, height: Height, deviceScaleFactor: 1, mobile: false });
    return page;
  }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }
  async drive(command) {
    const reply = JSON.parse(await this.evaluate(`window.gravetapDrive(${JSON.stringify(JSON.stringify(command))})`));
    if (!reply.ok) throw new Error(`${JSON.stringify(command)} was refused: ${reply.error}`);
    return reply;
  }
  /// The page hands the browser's events to the game, and draws, in its frame callback: two frames
  /// on, that has happened whatever the machine's load.
  nextFrames() {
    return this.evaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))');
  }
  /// Waits until the game has taken over from the loading screen (real time: the page plays).
  async waitForGame() {
    const deadline = Date.now() + LoadSeconds * 1000;
    for (;;) {
      const status = await this.evaluate(
        'window.gravetapStatus && !window.gravetapBeforeReload ? JSON.stringify(window.gravetapStatus()) : "{}"')
        .then(JSON.parse).catch(() => ({}));
      if (status.stopped) throw new Error(`the page stopped: ${status.stopped}`);
      if (status.game) return status;
      if (Date.now() > deadline) throw new Error(`no game after ${LoadSeconds} s: ${JSON.stringify(status)}`);
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

