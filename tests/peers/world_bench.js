// What the kept world costs a request that changes it (world.js): the servers on a world file play
// answers_check.js's table of requests and then every client event once, and each request that
// wrote is timed twice, its handler and the world's write (the transaction, the containers
// compared and encoded, the rows written). Played alternately with every kept container compared
// (TOV_WORLD_COMPARE_ALL, as before a request's reach was known) and with the reach only.
//
//   node world_bench.js [--rounds N]
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const WebSocket = require('ws');
const {CASES, clientEvents, ARGS, ENV} = require('./answers_check');

const roundsArg = process.argv.indexOf('--rounds');
const rounds = roundsArg > 0 ? Number(process.argv[roundsArg + 1]) : 5;
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tov-world-bench-'));

async function play(file, env) {
    const child = spawn(process.execPath, [path.join(__dirname, 'local_servers.js'), '--max-seconds', '120', ...ARGS, '--world', file],
        {stdio: ['pipe', 'pipe', 'pipe'], env: Object.assign({}, process.env, ENV, env, {TOV_WORLD_TIMING: '1'})});
    let stderr = '';
    child.stderr.on('data', (d) => (stderr += d));
    const exit = new Promise((resolve) => child.on('exit', resolve));
    const listening = await new Promise((resolve) => {
        readline.createInterface({input: child.stdout}).on('line', (line) => {
            const r = JSON.parse(line);
            if (r.ev === 'listening') resolve(r);
        });
        exit.then(() => resolve(null));
    });
    if (!listening) throw new Error('the servers did not start: ' + stderr);
    const ws = new WebSocket(listening.game + '&os=aos&sc=&ma=0&ud=BENCH');
    let nextId = 0;
    const waiting = new Map();
    await new Promise((resolve) => ws.on('message', (m) => {
        m = String(m);
        if (m === '40') return resolve();
        const ack = /^43(\d+)(.*)$/.exec(m);
        if (ack && waiting.has(Number(ack[1]))) waiting.get(Number(ack[1]))();
    }));
    const send = (name, payload) => new Promise((resolve) => {
        const id = nextId++;
        waiting.set(id, resolve);
        ws.send(`42${id}` + JSON.stringify([name, payload]));
    });
    await send('account:loginRe', {sessionId: 'none', lang: 10, name: '', wid: 'w1', pid: 2});
    for (const [name, payload] of CASES) await send(name, payload);
    for (const name of clientEvents()) if (name !== 'account:leave') await send(name, {});
    ws.close();
    child.stdin.write('quit\n');
    await exit;
    const m = /world: timing (\[.*\])/.exec(stderr);
    if (!m) throw new Error('no timing line: ' + stderr.slice(0, 400));
    return JSON.parse(m[1]);
}

const pick = (values, q) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};

(async () => {
    const all = {every: [], reach: []};
    for (let r = 0; r < rounds; r++) {
        for (const [mode, env] of r % 2 ? [['reach', {}], ['every', {TOV_WORLD_COMPARE_ALL: '1'}]]
            : [['every', {TOV_WORLD_COMPARE_ALL: '1'}], ['reach', {}]]) {
            const file = path.join(dir, `${mode}-${r}.sqlite`);
            all[mode].push(...await play(file, env));
        }
    }
    fs.rmSync(dir, {recursive: true, force: true});
    for (const [mode, samples] of Object.entries(all)) {
        const handler = samples.map((s) => s[0]);
        const write = samples.map((s) => s[1]);
        process.stdout.write(`world_bench: ${mode === 'every' ? 'every container compared' : 'the reach only'}: ` +
            `${samples.length} writing requests; handler p50 ${pick(handler, 0.5)} µs; ` +
            `write p50 ${pick(write, 0.5)} µs, p90 ${pick(write, 0.9)} µs, max ${Math.max(...write)} µs\n`);
    }
})().catch((e) => {
    process.stderr.write('world_bench: ' + (e.stack || String(e)) + '\n');
    process.exit(1);
});
