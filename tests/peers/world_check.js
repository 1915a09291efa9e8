// A self-check of the servers' kept world (world.js) on real SQLite files in a temporary folder:
//   1. the requests of answers_check.js's table, played on a world file, then the servers quit
//      and start again on it: every answer of the client's events afterwards equals the answer of
//      servers that played the same table without a restart;
//      a device's member id keeps its account, another device's is a new account;
//   2. the same table with the servers SIGKILLed at random points just after an answer and
//      started again on the file: the same answers again (nothing lost, nothing applied twice);
//   3. bad world files: a damaged one and one of another program are set aside with the date
//      and a new world made (one line on stderr); a world of an older or newer layout is refused
//      with a line naming it, and so is a world another servers process holds, without writing
//      into it; a world whose rows or pages do not read back is set aside too, a world in a
//      folder the servers cannot write is refused, and a request the world cannot write (the
//      file may not grow, as on a full disk) is refused with 507, the world as it was before it
//      (in the file and in memory) and the servers going on;
//   4. what a request writes: only the containers it changed (TOV_WORLD_TRACE), and during 1
//      and 2 no change outside the containers its module reaches.
// Exit status 0 when all is well; each fault is written on stderr.
//
//   node world_check.js [--seed N]
'use strict';

const {spawn} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const WebSocket = require('ws');
const Database = require('better-sqlite3');
const http = require('http');
const {CASES, clientEvents, ARGS, ENV} = require('./answers_check');

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tov-world-check-'));
const faults = [];
const seedArg = process.argv.indexOf('--seed');
let seed = seedArg > 0 ? Number(process.argv[seedArg + 1]) : crypto.randomInt(1, 1 << 30);
const random = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
};

// The servers on a world file (none: a temporary world): their reports, stderr, exit.
const traced = [];  // the servers that say what each request wrote

function start(world, env) {
    const args = [path.join(__dirname, 'local_servers.js'), '--max-seconds', '120', ...ARGS];
    if (world) args.push('--world', world);
    const child = spawn(process.execPath, args, {stdio: ['pipe', 'pipe', 'pipe'], env: Object.assign({}, process.env, ENV, env)});
    const s = {child, stderr: '', reports: []};
    if (env && env.TOV_WORLD_TRACE) traced.push(s);
    s.exit = new Promise((resolve) => child.on('exit', (code, signal) => resolve({code, signal})));
    child.stderr.on('data', (d) => (s.stderr += d));
    s.ready = new Promise((resolve) => {
        readline.createInterface({input: child.stdout}).on('line', (line) => {
            const r = JSON.parse(line);
            s.reports.push(r);
            if (r.ev === 'listening') resolve(r);
        });
        s.exit.then(() => resolve(null));
    });
    s.quit = () => {
        child.stdin.write('quit\n');
        return s.exit;
    };
    s.kill = () => {
        child.kill('SIGKILL');
        return s.exit;
    };
    s.command = (cmd, ev) => new Promise((resolve) => {
        const from = s.reports.length;
        const look = setInterval(() => {
            const r = s.reports.slice(from).find((x) => x.ev === ev);
            if (r) {
                clearInterval(look);
                resolve(r);
            }
        }, 10);
        child.stdin.write(JSON.stringify(cmd) + '\n');
    });
    return s;
}

// A logged-in socket that sends one event at a time and resolves its acknowledgement.
async function session(servers) {
    const listening = await servers.ready;
    if (!listening) throw new Error('the servers did not start: ' + servers.stderr);
    const ws = new WebSocket(listening.game + '&os=aos&sc=&ma=0&ud=CHECK');
    let nextId = 0;
    const waiting = new Map();
    await new Promise((resolve, reject) => {
        ws.on('error', reject);
        ws.on('message', (m) => {
            m = String(m);
            if (m === '40') return resolve();
            const ack = /^43(\d+)(.*)$/.exec(m);
            if (!ack) return;
            const done = waiting.get(Number(ack[1]));
            waiting.delete(Number(ack[1]));
            if (done) done(JSON.parse(ack[2])[0]);
        });
    });
    ws.on('error', () => {});
    const send = (name, payload) => new Promise((resolve) => {
        const id = nextId++;
        waiting.set(id, resolve);
        ws.send(`42${id}` + JSON.stringify([name, payload]));
    });
    const login = await send('account:loginRe', {sessionId: 'none', lang: 10, name: '', wid: 'w1', pid: 2});
    if (!login || login.res !== 0) throw new Error('login: ' + JSON.stringify(login));
    return {send, close: () => ws.close()};
}

// An answer without what depends on the clock.
function timeless(value) {
    return JSON.parse(JSON.stringify(value), (k, v) => {
        if (typeof v === 'string' && /^\d{4}-\d\d-\d\d[T ]\d\d:\d\d/.test(v)) return '<time>';
        if (typeof v === 'number' && v > 1e12) return '<time>';
        if (/(left|remain)(Time|Sec|Seconds|Duration)?$/i.test(k) || /^(leftDuration|remainTime|leftSec)$/.test(k)) return '<time>';
        return v;
    });
}

// What the account shows afterwards: the login, the lobby, every client event's answer to an
// empty request, and the account's figures.
async function sweep(servers, socket) {
    const out = [['login', await socket.send('account:loginRe', {sessionId: 'none', lang: 10, name: '', wid: 'w1', pid: 2})]];
    for (const name of clientEvents()) {
        if (name === 'account:loginRe' || name === 'account:leave') continue;
        out.push([name, await socket.send(name, {})]);
    }
    out.push(['figures', await servers.command({cmd: 'account'}, 'account')]);
    return out.map(([name, body]) => [name, JSON.stringify(timeless(body))]);
}

function compare(what, got, want) {
    const diff = [];
    for (let i = 0; i < want.length; i++) {
        if (!got[i] || got[i][1] !== want[i][1])
            diff.push(`${want[i][0]}: ${(got[i] || [])[1]}\n      not ${want[i][1]}`.slice(0, 600));
    }
    if (diff.length) faults.push(`${what}: ${diff.length} answers differ:\n    ${diff.slice(0, 5).join('\n    ')}`);
}

async function play(socket, cases) {
    for (const [name, payload, res] of cases) {
        const body = await socket.send(name, payload);
        if (!body || body.res !== res) faults.push(`${name} ${JSON.stringify(payload)}: res ${body && body.res}, not ${res}`);
    }
}

async function reference() {
    const servers = start(null);
    const socket = await session(servers);
    await play(socket, CASES);
    const answers = await sweep(servers, socket);
    socket.close();
    await servers.quit();
    return answers;
}

// The world list asked with a device's member id, which names the account.
async function device(servers, uuid) {
    const {meta} = await servers.ready;
    await new Promise((resolve, reject) => {
        const req = http.request(meta + 'v2/worldList', {method: 'POST', headers: {'Content-Type': 'application/x-www-form-urlencoded'}}, (res) => {
            res.resume();
            res.on('end', resolve);
        });
        req.on('error', reject);
        req.end('uuid=' + encodeURIComponent(uuid));
    });
    const {ev, ...figures} = await servers.command({cmd: 'account'}, 'account');
    return JSON.stringify(figures);
}

const TRACE = {TOV_WORLD_TRACE: '1'};

async function restarted(want) {
    const file = path.join(dir, 'restart.sqlite');
    let servers = start(file, TRACE);
    const fresh = await device(servers, 'device-a');
    let socket = await session(servers);
    await play(socket, CASES);
    socket.close();
    const played = await device(servers, 'device-a');
    await servers.quit();
    servers = start(file, TRACE);
    socket = await session(servers);
    compare('after a restart', await sweep(servers, socket), want);
    socket.close();
    // The sweep changed the account again: what a device meets is read from here on.
    const kept = await device(servers, 'device-a');
    if (played === fresh) faults.push('the table changed no figure of the account');
    const other = await device(servers, 'device-b');
    if (other !== fresh) faults.push(`a new device is not a new account: ${other}, not ${fresh}`);
    const back = await device(servers, 'device-a');
    if (back !== kept) faults.push(`the first device does not find its account again: ${back}, not ${kept}`);
    await servers.quit();
}

async function killed(want) {
    const file = path.join(dir, 'kill.sqlite');
    const kills = new Set();
    while (kills.size < 4) kills.add(1 + Math.floor(random() * (CASES.length - 1)));
    let servers = start(file, TRACE);
    let socket = await session(servers);
    for (let i = 0; i < CASES.length; i++) {
        if (kills.has(i)) {
            await servers.kill();
            servers = start(file, TRACE);
            socket = await session(servers);
        }
        await play(socket, [CASES[i]]);
    }
    compare(`after kills before cases ${[...kills].sort((a, b) => a - b).join(', ')}`, await sweep(servers, socket), want);
    socket.close();
    await servers.quit();
}

function layoutOf(file) {
    const db = new Database(file, {readonly: true});
    try {
        return db.prepare("SELECT value FROM world WHERE key = 'layout'").get().value;
    } finally {
        db.close();
    }
}

// A world file the servers made and left.
async function madeWorld(name) {
    const file = path.join(dir, name);
    const servers = start(file);
    (await session(servers)).close();
    await servers.quit();
    return file;
}

async function badFiles() {
    // Set aside and made anew: a file that is no SQLite, SQLite of another program.
    const aside = [
        ['damaged', (file) => fs.writeFileSync(file, Buffer.alloc(8192, 'no world here ')), /was damaged: kept as (.*damaged-\d{8}-\d{6}), a new world is made/],
        ['foreign', (file) => {
            const db = new Database(file);
            db.exec('CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES (\'mine\')');
            db.close();
        }, /was not a world of these servers: kept as (.*foreign-\d{8}-\d{6}), a new world is made/],
    ];
    for (const [kind, make, line] of aside) {
        const file = path.join(dir, kind + '.sqlite');
        make(file);
        const before = fs.readFileSync(file);
        const servers = start(file);
        const socket = await session(servers).catch((e) => faults.push(`${kind}: ${e.message}`));
        if (socket) socket.close();
        await servers.quit();
        const lines = servers.stderr.trim().split('\n');
        const m = line.exec(servers.stderr);
        if (lines.length !== 1 || !m) faults.push(`${kind}: stderr is not the one line: ${servers.stderr}`);
        else if (!fs.existsSync(m[1]) || !fs.readFileSync(m[1]).equals(before)) faults.push(`${kind}: ${m[1]} does not hold the old file`);
        if (layoutOf(file) !== '1') faults.push(`${kind}: no new world was made`);
    }
    // Refused: a layout these servers do not keep; the file is left as it was.
    for (const layout of ['0', '2']) {
        const file = await madeWorld(`layout${layout}.sqlite`);
        const db = new Database(file);
        db.prepare("UPDATE world SET value = ? WHERE key = 'layout'").run(layout);
        db.close();
        const before = fs.readFileSync(file);
        const servers = start(file);
        const {code} = await servers.exit;
        if (code !== 3 || !new RegExp(`has layout ${layout}; these servers keep layout 1`).test(servers.stderr) ||
            servers.stderr.trim().split('\n').length !== 1)
            faults.push(`layout ${layout}: exit ${code}, stderr ${servers.stderr}`);
        if (!fs.readFileSync(file).equals(before)) faults.push(`layout ${layout}: the file was written`);
    }
    // Refused: a world another servers process holds; the first goes on and keeps its requests.
    const file = await madeWorld('locked.sqlite');
    const first = start(file);
    const socket = await session(first);
    const second = start(file);
    const {code} = await second.exit;
    if (code !== 3 || !/is in use by another servers process/.test(second.stderr))
        faults.push(`a world in use: exit ${code}, stderr ${second.stderr}`);
    const bought = await socket.send('seasonPass:buyBattlePoint', {});
    socket.close();
    await first.quit();
    const again = start(file);
    const socket2 = await session(again);
    const lobby = await socket2.send('lobby:setlobby', {});
    socket2.close();
    await again.quit();
    const pass = lobby && lobby.data && lobby.data.seasonPass;
    if (!bought || bought.res !== 0 || !pass || pass.battlePoint !== 200)
        faults.push(`a world in use: the first servers' purchase is not kept (${JSON.stringify(pass)})`);
}

// The one line a set-aside file gives, and the old file kept beside the new world.
async function setAsideOnce(kind, file, line) {
    const before = fs.readFileSync(file);
    const servers = start(file);
    const socket = await session(servers).catch((e) => faults.push(`${kind}: ${e.message}`));
    if (socket) {
        // The new world plays: a request that changes it is answered.
        const bought = await socket.send('seasonPass:buyBattlePoint', {});
        if (!bought || bought.res !== 0) faults.push(`${kind}: the new world refused a purchase: ${JSON.stringify(bought)}`);
        socket.close();
    }
    const {code} = await servers.quit();
    const lines = servers.stderr.trim().split('\n');
    const m = line.exec(servers.stderr);
    if (code !== 0 || lines.length !== 1 || !m) faults.push(`${kind}: exit ${code}, stderr is not the one line: ${servers.stderr}`);
    else if (!fs.existsSync(m[1]) || !fs.readFileSync(m[1]).equals(before)) faults.push(`${kind}: ${m[1]} does not hold the old file`);
    if (layoutOf(file) !== '1') faults.push(`${kind}: no new world was made`);
}

// Damage met after the first read: a row whose JSON is cut, a page that does not read back.
async function damagedInside() {
    const damaged = (why) => new RegExp(`was damaged \\(${why}[^\\n]*\\): kept as (.*damaged-\\d{8}-\\d{6}), a new world is made`);
    const rowFile = await madeWorld('badrow.sqlite');
    let db = new Database(rowFile);
    const row = db.prepare("SELECT account, name, value FROM state WHERE value LIKE '{%' AND length(value) > 20 LIMIT 1").get();
    db.prepare('UPDATE state SET value = ? WHERE account = ? AND name = ?').run(row.value.slice(0, 10) + '\n' + row.value.slice(10), row.account, row.name);
    db.close();
    await setAsideOnce('a row that does not read back', rowFile, damaged(`the row ${row.name.replace(/\./g, '\\.')} of account \\d+ does not read back`));

    const pageFile = await madeWorld('badpage.sqlite');
    db = new Database(pageFile, {readonly: true});
    const root = db.prepare("SELECT rootpage FROM sqlite_master WHERE name = 'state'").get().rootpage;
    const size = db.pragma('page_size', {simple: true});
    db.close();
    const fd = fs.openSync(pageFile, 'r+');
    fs.writeSync(fd, Buffer.alloc(size, 0xab), 0, size, (root - 1) * size);
    fs.closeSync(fd);
    await setAsideOnce('a page that does not read back', pageFile, damaged('(?:its pages|it) do(?:es)? not read back'));
}

// A folder the servers cannot write (made read-only; root needs the immutable flag): refused
// with one line and exit 3, the world left as it was.
async function readOnlyFolder() {
    const folder = path.join(dir, 'readonly');
    fs.mkdirSync(folder);
    const file = await madeWorld(path.join('readonly', 'world.sqlite'));
    const before = fs.readFileSync(file);
    fs.chmodSync(folder, 0o555);
    let immutable = false;
    const writable = () => {
        try {
            fs.writeFileSync(path.join(folder, 'probe'), '');
            fs.rmSync(path.join(folder, 'probe'));
            return true;
        } catch (e) {
            return false;
        }
    };
    if (writable()) immutable = require('child_process').spawnSync('chattr', ['+i', folder]).status === 0;
    try {
        if (writable()) {
            process.stdout.write('world_check: no way to make a folder read-only here; that case is not played\n');
            return;
        }
        const servers = start(file);
        const {code} = await servers.exit;
        if (code !== 3 || !/the world .* cannot be written \(its folder: E[A-Z]+\)/.test(servers.stderr) ||
            servers.stderr.trim().split('\n').length !== 1)
            faults.push(`a read-only folder: exit ${code}, stderr ${servers.stderr}`);
        if (!fs.readFileSync(file).equals(before)) faults.push('a read-only folder: the file was written');
    } finally {
        if (immutable) require('child_process').spawnSync('chattr', ['-i', folder]);
        fs.chmodSync(folder, 0o755);
    }
}

// A world that may not grow, as on a full disk: the request that would write is refused with
// 507, nothing of it is kept (in the file or in memory), and the servers answer on.
async function fullDisk() {
    const file = await madeWorld('full.sqlite');
    // Small full pages: a request that grows a row needs a page the file may not take.
    let db = new Database(file);
    db.pragma('journal_mode = DELETE');
    db.pragma('page_size = 512');
    db.exec('VACUUM');
    db.pragma('journal_mode = WAL');
    const pages = db.pragma('page_count', {simple: true});
    db.close();
    const before = fs.readFileSync(file);
    const servers = start(file, {TOV_WORLD_MAX_PAGES: String(pages)});
    const socket = await session(servers);
    const {ev, ...held} = await servers.command({cmd: 'account'}, 'account');
    // A new device is a new account, whose rows cannot fit: its world list is refused.
    const {meta} = await servers.ready;
    const listed = await new Promise((resolve, reject) => {
        const req = http.request(meta + 'v2/worldList', {method: 'POST', headers: {'Content-Type': 'application/x-www-form-urlencoded'}}, (res) => {
            let body = '';
            res.on('data', (d) => (body += d));
            res.on('end', () => resolve(body));
        });
        req.on('error', reject);
        req.end('uuid=full-device');
    });
    if (JSON.parse(listed).res !== 507) faults.push(`a full disk: the new device's world list is not refused: ${listed.slice(0, 200)}`);
    // A guild made: its rows do not fit either.
    const refused = await socket.send('guild:create', {userId: 700001, name: 'Full Hall', markIcon: 1, markBackground: 1,
        joinMethod: 0, joinRestriction: 1, joinRestrictionValue: 0, introduce: 'x'.repeat(200), notice: 'y'.repeat(200)});
    const {ev: ev2, ...after} = await servers.command({cmd: 'account'}, 'account');
    const lobby = await socket.send('lobby:setlobby', {});
    socket.close();
    const {code} = await servers.quit();
    if (code !== 0) faults.push(`a full disk: the servers ended with ${code}: ${servers.stderr}`);
    if (JSON.stringify(after) !== JSON.stringify(held)) faults.push(`a full disk: the account in memory changed: ${JSON.stringify(after)}`);
    if (!lobby || (lobby.res !== 0 && lobby.res !== 507)) faults.push(`a full disk: the servers do not answer on: ${JSON.stringify(lobby)}`);
    if (!/"ev":"error","message":"the world could not be written \(database or disk is full, SQLITE_FULL\)"/.test(servers.reports.map((r) => JSON.stringify(r)).join('\n')))
        faults.push('a full disk: no error line says the world could not be written');
    if (!refused || refused.res !== 507) faults.push(`a full disk: the guild's making is not refused: ${JSON.stringify(refused)}`);
    // Restarted with room again: the world is the one before the refused requests.
    const again = start(file);
    const socket2 = await session(again);
    const {ev: ev3, ...kept} = await again.command({cmd: 'account'}, 'account');
    socket2.close();
    await again.quit();
    if (JSON.stringify(kept) !== JSON.stringify(held)) faults.push(`a full disk: the world file changed: ${JSON.stringify(kept)}, not ${JSON.stringify(held)}`);
    if (before.length === 0) faults.push('a full disk: no world was made');
}

// What a purchase writes: the containers it changed and nothing else.
async function writesOnlyItsContainers() {
    const file = await madeWorld('writes.sqlite');
    const servers = start(file, TRACE);
    const socket = await session(servers);
    const from = servers.stderr.length;
    const bought = await socket.send('seasonPass:buyBattlePoint', {});
    await new Promise((resolve) => setTimeout(resolve, 100));
    const wrote = servers.stderr.slice(from).split('\n').filter((l) => l.startsWith('world: wrote ')).map((l) => l.slice('world: wrote '.length).split(' '));
    socket.close();
    await servers.quit();
    const names = wrote.flat();
    if (!bought || bought.res !== 0 || wrote.length !== 1 || !names.length || names.some((n) => !/^(pass|account)\./.test(n)))
        faults.push(`a purchase wrote ${JSON.stringify(wrote)}, not only the pass's and the wallet's containers (res ${bought && bought.res})`);
}

(async () => {
    const startSeed = seed;
    const want = await reference();
    await restarted(want);
    await killed(want);
    await badFiles();
    await damagedInside();
    await readOnlyFolder();
    await fullDisk();
    await writesOnlyItsContainers();
    for (const s of traced) {
        const outside = s.stderr.split('\n').filter((l) => / changed outside the reach of /.test(l));
        if (outside.length) faults.push(`changes outside a request's reach: ${[...new Set(outside)].join('; ')}`);
    }
    fs.rmSync(dir, {recursive: true, force: true});
    if (faults.length) {
        process.stderr.write(`world_check: ${faults.length} faults (--seed ${startSeed}):\n  ${faults.join('\n  ')}\n`);
        process.exit(1);
    }
    process.stdout.write(`world_check: ok (${CASES.length} cases, seed ${startSeed})\n`);
})().catch((e) => {
    process.stderr.write('world_check: ' + (e.stack || String(e)) + '\n');
    process.exit(1);
});
