// Starts local_servers.js for a self-check script: its reports are collected as they come, `ready`
// resolves with the "listening" report, and `fail` writes the check's fault, stops the servers and
// exits 1.
'use strict';

const {spawn} = require('child_process');
const path = require('path');
const readline = require('readline');

function startServers(checkName, args, env) {
    const child = spawn(process.execPath, [path.join(__dirname, 'local_servers.js'), ...args], {
        stdio: ['pipe', 'pipe', 'inherit'],
        env: Object.assign({}, process.env, env || {}),
    });
    const reports = [];
    let listening;
    const ready = new Promise((resolve) => {
        listening = resolve;
    });
    readline.createInterface({input: child.stdout}).on('line', (line) => {
        const r = JSON.parse(line);
        reports.push(r);
        if (r.ev === 'listening') listening(r);
    });
    const fail = (why) => {
        process.stderr.write(checkName + ': ' + why + '\n');
        child.kill();
        process.exit(1);
    };
    return {child, reports, ready, fail};
}

module.exports = {startServers};
