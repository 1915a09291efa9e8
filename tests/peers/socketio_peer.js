// A socket.io 2 server (engine.io 3) on loopback for the client's tests.
//
//   node socketio_peer.js [--port N] [--ping-interval MS] [--ping-timeout MS] [--quiet-frames]
//                         [--tls-key FILE --tls-cert FILE]
//
// Listens on 127.0.0.1 (port 0: a free one), over TLS when given a key and certificate (PEM
// files), and reports on stdout, one JSON object a line:
//   {"ev":"listening","port":N}          the server listens (again, after "start" or "restart")
//   {"ev":"stopped"}                     the server is down after "stop"
//   {"ev":"connection","sid":S,"query":{...}}
//   {"ev":"frame","sid":S,"data":"..."}  every text frame a client sent, as it was on the wire
//   {"ev":"disconnect","sid":S,"reason":"..."}
//   {"ev":"done","id":I}                 a command with an "id" was carried out
//   {"ev":"error","message":"..."}
// and takes commands on stdin, one JSON object a line:
//   {"cmd":"reply","event":E,"body":{...}}   answer event E with this body instead of the echo
//   {"cmd":"noreply","event":E}              do not answer event E
//   {"cmd":"delay","event":E,"ms":N}         answer event E N ms late
//   {"cmd":"push","event":E,"body":{...},"count":N}  emit E to every client N times (no body: none)
//   {"cmd":"push",...,"count":N,"perSecond":R}     the same spread out, R a second in 1 ms steps
//   {"cmd":"raw","data":"..."}               send one text frame as given to every client
//   {"cmd":"disconnect"}                     socket.io disconnect of every client ("41", then close)
//   {"cmd":"drop"}                           destroy every client's TCP connection, no close frame
//   {"cmd":"nopong"}                         leave the current clients' pings unanswered
//   {"cmd":"stop"} / {"cmd":"start"}         close the server (refusing connections) / listen again
//   {"cmd":"restart","ms":N}                 stop, wait N ms, start on the same port
//   {"cmd":"quit"}
// By default every event a client emits is answered with the same name and
// {"res":0,"data":<the request's payload>}; one that asks for an acknowledgement is acknowledged
// with that object instead.
'use strict';

const fs = require('fs');
const http = require('http');
const https = require('https');
const readline = require('readline');

function text(name) {
    const i = process.argv.indexOf(name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : undefined;
}

function arg(name, fallback) {
    const t = text(name);
    return t === undefined ? fallback : Number(t);
}

const options = {
    port: arg('--port', 0),
    pingInterval: arg('--ping-interval', 25000),
    pingTimeout: arg('--ping-timeout', 20000),
    quietFrames: process.argv.includes('--quiet-frames'),
    tlsKey: text('--tls-key'),
    tlsCert: text('--tls-cert'),
};

function report(obj) {
    process.stdout.write(JSON.stringify(obj) + '\n');
}

const replies = new Map();  // event -> body
const silent = new Set();   // events left unanswered
const delays = new Map();   // event -> ms
const sockets = new Set();
let port = options.port;
let httpServer = null;
let io = null;

function answer(socket, packet) {
    const name = packet[0];
    if (typeof name !== 'string' || silent.has(name)) return;
    // An event that asks for an acknowledgement gets it ("43<id>[...]") instead of the echo.
    const last = packet[packet.length - 1];
    if (typeof last === 'function') {
        last({res: 0, data: packet.length > 2 ? packet[1] : null});
        return;
    }
    const body = replies.has(name) ? replies.get(name) : {res: 0, data: packet.length > 1 ? packet[1] : null};
    const send = () => socket.connected && socket.emit(name, body);
    const ms = delays.get(name);
    if (ms) setTimeout(send, ms);
    else send();
}

function start(done) {
    httpServer = options.tlsKey
        ? https.createServer({key: fs.readFileSync(options.tlsKey), cert: fs.readFileSync(options.tlsCert)})
        : http.createServer();
    io = require('socket.io')(httpServer, {
        pingInterval: options.pingInterval,
        pingTimeout: options.pingTimeout,
        transports: ['websocket'],
        serveClient: false,
        cookie: false,
    });
    io.on('connection', (socket) => {
        sockets.add(socket);
        const conn = socket.conn;
        report({ev: 'connection', sid: conn.id, query: socket.handshake.query});
        if (!options.quietFrames) {
            conn.transport.socket.on('message', (data) => report({ev: 'frame', sid: conn.id, data: String(data)}));
        }
        socket.use((packet, next) => {
            answer(socket, packet);
            next();
        });
        socket.on('disconnect', (reason) => {
            sockets.delete(socket);
            report({ev: 'disconnect', sid: conn.id, reason});
        });
    });
    httpServer.on('error', (e) => report({ev: 'error', message: String(e.message)}));
    httpServer.listen(port, '127.0.0.1', () => {
        port = httpServer.address().port;
        report({ev: 'listening', port});
        if (done) done();
    });
}

function stop(done) {
    if (!httpServer) {
        if (done) done();
        return;
    }
    for (const s of sockets) s.conn.transport.socket._socket.destroy();
    sockets.clear();
    const server = httpServer;
    httpServer = null;
    io.close();
    server.close(() => {
        report({ev: 'stopped'});
        if (done) done();
    });
}

function each(fn) {
    for (const s of Array.from(sockets)) fn(s);
}

function run(c, done) {
    switch (c.cmd) {
        case 'reply':
            replies.set(c.event, c.body);
            silent.delete(c.event);
            break;
        case 'noreply':
            silent.add(c.event);
            break;
        case 'delay':
            delays.set(c.event, c.ms);
            break;
        case 'push': {
            const emit = (n) => each((s) => {
                for (let i = 0; i < n; i++) {
                    if (c.body === undefined) s.emit(c.event);
                    else s.emit(c.event, c.body);
                }
            });
            const count = c.count || 1;
            if (!(c.perSecond > 0)) {
                emit(count);
                break;
            }
            // Paced by the clock, not by the timer's ticks (which run late under load).
            const start = process.hrtime.bigint();
            let sent = 0;
            const step = () => {
                const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
                const due = Math.min(count, Math.floor(elapsed * c.perSecond) + 1);
                emit(due - sent);
                sent = due;
                if (sent < count) setTimeout(step, 1);
                else done();
            };
            step();
            return;
        }
        case 'raw':
            each((s) => s.conn.transport.socket.send(c.data));
            break;
        case 'disconnect':
            each((s) => s.disconnect(true));
            break;
        case 'nopong':
            // Pings of the current clients go unanswered from now on.
            each((s) => {
                const conn = s.conn;
                const send = conn.sendPacket.bind(conn);
                conn.sendPacket = (type, ...rest) => (type === 'pong' ? undefined : send(type, ...rest));
            });
            break;
        case 'drop':
            each((s) => s.conn.transport.socket._socket.destroy());
            break;
        case 'stop':
            stop(done);
            return;
        case 'start':
            if (!httpServer) start(done);
            else done();
            return;
        case 'restart':
            stop(() => setTimeout(() => start(done), c.ms || 0));
            return;
        case 'quit':
            stop(() => process.exit(0));
            return;
        default:
            report({ev: 'error', message: 'unknown command ' + c.cmd});
    }
    done();
}

readline.createInterface({input: process.stdin}).on('line', (line) => {
    if (!line.trim()) return;
    let c;
    try {
        c = JSON.parse(line);
    } catch (e) {
        report({ev: 'error', message: 'bad command line'});
        return;
    }
    run(c, () => {
        if (c.id !== undefined) report({ev: 'done', id: c.id});
    });
});
process.stdin.on('end', () => stop(() => process.exit(0)));

start();
