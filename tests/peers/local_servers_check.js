// A self-check of local_servers.js: starts it, walks the client's start-up road over HTTP and
// a bare engine.io 3 WebSocket (the ws package that socket.io brings), checks every answer's
// shape, and stops it with "quit"; no token, payload, receipt or session of the walk reaches the
// servers' log (a purchase's record is sent for that). Exit status 0 when all is well.
//
//   node local_servers_check.js [extra local_servers.js switches...]
'use strict';

const {startServers} = require('./servers_under_check');
const http = require('http');
const WebSocket = require('ws');

const {child, reports, ready, fail} = startServers('local_servers_check', ['--max-seconds', '30', ...process.argv.slice(2)]);

function request(method, url, form) {
    return new Promise((resolve, reject) => {
        const body = form ? new URLSearchParams(form).toString() : '';
        const req = http.request(url, {method, headers: form ? {'Content-Type': 'application/x-www-form-urlencoded',
            'Content-Length': Buffer.byteLength(body)} : {}}, (res) => {
            const chunks = [];
            res.on('data', (c) => chunks.push(c));
            res.on('end', () => resolve({status: res.statusCode, body: Buffer.concat(chunks)}));
        });
        req.on('error', reject);
        req.end(body);
    });
}

async function postJson(url, form) {
    const r = await request('POST', url, form);
    if (r.status !== 200) fail(`${url} answered ${r.status}`);
    return JSON.parse(r.body.toString('utf8'));
}

const PURCHASE_TOKEN = 'token-check-purchase';
const USER_PAYLOAD = 'server-payload-check-secret';

// The values under secret keys that a log line prints (any depth): each should be "<set>" or "".
function unmasked(value, out = []) {
    if (!value || typeof value !== 'object') return out;
    for (const [k, v] of Object.entries(value)) {
        if (/token|payload|receipt|signature|secret|password|session|transa?s?ctionId/i.test(k) && typeof v !== 'boolean') {
            if (v !== '<set>' && v !== '') out.push(`${k}: ${JSON.stringify(v)}`);
        } else {
            unmasked(v, out);
        }
    }
    return out;
}

function socketRoad(gameUrl, sessionId, wid) {
    const road = [
        ['account:loginRe', {sessionId, lang: 10, name: '', wid, pid: 2}],
        ['chat:join', {}],
        ['dual:check', {}],
        ['lobby:setlobby', {userId: 700001}],
        ['mail:list', {userId: 700001}],
        // A store purchase's record: its token and payload are secrets the log masks.
        ['shop:effectuate', {payId: 1, purchaseToken: PURCHASE_TOKEN, userPayload: USER_PAYLOAD, transasctionId: 'GPA.check-1',
            purchaseTime: 1, storeProductId: 'check.pack', store: 'aos', receipt: {signature: 'check-signature'}}],
    ];
    return new Promise((resolve) => {
        const replies = {};
        const ws = new WebSocket(gameUrl + '&os=aos&sc=&ma=0&ud=CHECK');
        let i = 0;
        const next = () => (i < road.length ? ws.send('42' + JSON.stringify(road[i++])) : ws.close());
        ws.on('message', (m) => {
            m = String(m);
            if (m === '40') return next();
            if (!m.startsWith('42')) return;
            const [name, body] = JSON.parse(m.slice(2));
            replies[name] = body;
            next();
        });
        ws.on('close', () => resolve(replies));
        ws.on('error', (e) => fail('socket: ' + e.message));
    });
}

(async () => {
    const {meta, game} = await ready;
    const info = await postJson(meta + 'v2/info', {version: '0.5.0', os: 'aos'});
    for (const k of ['cdn', 'data', 'game', 'login', 'bundle'])
        if (typeof info.url[k] !== 'string') fail('info lacks url.' + k);
    for (const f of info.files) {
        const r = await request('GET', info.url.data + f.fileName);
        if (r.status !== 200) fail(`table ${f.fileName}: ${r.status}`);
        JSON.parse(r.body.toString('utf8'));
    }
    for (const b of info.bundles) {
        const r = await request('GET', `${info.url.bundle}${b.name}-${b.os}-${b.version}`);
        if (r.status !== 200 || String(r.body.length) !== b.filesize) fail(`bundle ${b.name}: size or status`);
        if (b.name === 'ResourceFile') JSON.parse(r.body.toString('utf8'));
        else if (r.body.subarray(0, 6).toString() !== 'TOVB1\n') fail(`bundle ${b.name}: not a container`);
    }
    const auth = await postJson(info.url.login + 'v1/auth', {token: 'fake-access-token', os: 'aos'});
    if (auth.res !== 0 || typeof auth.data.sessionId !== 'string') fail('auth: ' + JSON.stringify(auth));
    const worlds = await postJson(meta + 'v2/worldList', {version: '0.5.0', os: 'aos', uuid: 'check-member'});
    if (!Array.isArray(worlds)) fail('world list: ' + JSON.stringify(worlds));
    const chosen = worlds.find((w) => w.user) || worlds[0];
    const replies = await socketRoad(info.url.game, auth.data.sessionId, chosen.world.wid);
    for (const name of ['account:loginRe', 'chat:join', 'dual:check', 'lobby:setlobby', 'mail:list'])
        if (!replies[name] || replies[name].res !== 0) fail(`${name}: ${JSON.stringify(replies[name])}`);
    child.stdin.write('quit\n');
    child.on('exit', () => {
        if (!reports.some((r) => r.ev === 'stopped')) fail('no "stopped" report');
        const gaps = reports.filter((r) => r.ev === 'unanswered').map((r) => r.name);
        if (gaps.length) fail('events no module answers: ' + gaps.join(', '));
        const secrets = [auth.data.sessionId, 'fake-access-token', PURCHASE_TOKEN, USER_PAYLOAD, 'check-signature', 'GPA.check-1'];
        const leaked = reports.filter((r) => secrets.some((t) => JSON.stringify(r).includes(t)) || unmasked(r).length);
        if (!reports.some((r) => r.ev === 'event' && r.name === 'shop:effectuate')) fail('the purchase record was not logged');
        if (leaked.length) fail('a secret reached the log: ' + leaked.map((r) => JSON.stringify(r)).join('\n').slice(0, 600));
        process.stdout.write(`local_servers_check: ok (${info.files.length} tables, ${info.bundles.length} bundles, ` +
            `${reports.length} reports)\n`);
        process.exit(0);
    });
})().catch((e) => fail(e.stack || String(e)));
