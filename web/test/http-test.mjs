// The browser's HttpWorker in headless Chromium, against this script's own server on the page's
// origin: replies in the order sent, a POST's body and type, a refusal's status, a reply over the
// size limit and a peer that never answers are errors of their requests.
//   node web/test/http-test.mjs BUILD_DIR
import { Browser, Page, check, serve } from './chromium.mjs';

const [buildDir] = process.argv.slice(2);
const held = [];
const routes = {
  '/echo': (request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => response.writeHead(200, { 'Content-Type': 'text/plain' })
      .end(`${request.method} ${request.url} ${request.headers['content-type'] || '-'} ${body}`));
  },
  '/big': (request, response) => response.writeHead(200, { 'Content-Type': 'text/plain' }).end('x'.repeat(100)),
  '/slow': (request, response) => held.push(response),
};

const expected = [
  { name: 'get', status: 200, body: 'GET /echo?first - ', error: '' },
  { name: 'post', status: 200, body: 'POST /echo application/json {"a":1}', error: '' },
  { name: 'missing', status: 404, error: '' },
  { name: 'big', error: 'reply larger than 64 bytes' },
  { name: 'slow', status: 0, error: 'no connection or no answer in time' },
];

async function main() {
  const server = await serve(buildDir, routes);
  const browser = new Browser();
  let failed = false;
  try {
    const page = await Page.open(browser);
    await page.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/gravetap_wasm_http_check.html` });
    let replies = null;
    for (let waited = 0; !replies && waited < 100; ++waited) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      replies = await page.evaluate('window.httpReplies || null').catch(() => null);
    }
    check(replies, 'no replies within ten seconds');
    const got = JSON.parse(replies);
    check(got.length === expected.length, `${got.length} replies: ${replies}`);
    expected.forEach((want, index) => {
      for (const [key, value] of Object.entries(want)) {
        check(got[index][key] === value, `reply ${index + 1} (${want.name}): ${key} is ${JSON.stringify(got[index][key])}, not ${JSON.stringify(value)}`);
      }
    });
    console.log(`replies as expected: ${got.map((reply) => reply.name).join(', ')}`);
  } catch (error) {
    failed = true;
    console.error(`FAILED: ${error.message}`);
  } finally {
    held.forEach((response) => response.destroy());
    await browser.close();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}

main();
