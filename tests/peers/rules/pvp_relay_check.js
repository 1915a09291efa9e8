// A check of the local game server's relayed fair-arena battle (game/pvp.js with the rules
// program): the match carries both decks; the ready report brings the rules' start message; a
// malformed battle message is refused; the player's own turn end mid-turn is answered by the
// rules and followed by the rival's moves, and the time-overs worked out before it are dropped
// (one timeline: the message ids after the start only grow); the battle then runs to the rules' result.
//
//   TOV_PVP_RULES=<rules program> node pvp_relay_check.js
// Exit status 0 when all is well; each fault is written to standard error.
'use strict';

const {startServers} = require('../servers_under_check');
const WebSocket = require('ws');

const me = 700001;
const {child, reports, ready, fail} = startServers('pvp_relay_check', ['--max-seconds', '60'],
    {TOV_PVP_USER_ID: String(me), TOV_PVP_TURN_MS: '300'});
setTimeout(() => fail('timed out; server reports: ' + JSON.stringify(reports.filter((r) => r.ev === 'pvp'))), 50000);

ready.then(({game}) => {
    const ws = new WebSocket(game + '&os=aos&sc=&ma=0&ud=CHECK');
    const send = (name, body) => ws.send('42' + JSON.stringify([name, body]));
    const messageIds = [];
    let phase = 'join';
    let refused = false;
    let statusPushes = 0;
    ws.on('message', (m) => {
        m = String(m);
        if (m === '40') return send('dual:join', {mode: 80, force: false});
        if (!m.startsWith('42')) return;
        const [name, body] = JSON.parse(m.slice(2));
        if (name === 'dual:match') {
            const players = body.data && body.data.players;
            if (!Array.isArray(players) || players.length !== 2 || !players.every((p) => p.userDeck && p.userDeck.units.length))
                fail('the match does not carry both decks: ' + JSON.stringify(body));
            phase = 'ready';
            return send('dual:battleready', {});
        }
        if (name === 'dual:battlestatus') {
            ++statusPushes;
            return;
        }
        if (name === 'dual:battlemessage') {
            if (body.res !== 0) {
                if (phase !== 'malformed' || body.res !== 1) fail('refused in ' + phase + ': ' + JSON.stringify(body));
                refused = true;
                phase = 'turnEnd';
                // The player's own turn end, before its time-over.
                return send('dual:battlemessage', {battleData: {userId: me, msgID: 0, msgType: 8}});
            }
            const result = body.data.battleResult;
            if (result.errorType !== 0) fail('the rules refused: ' + JSON.stringify(result).slice(0, 300));
            // The start message has no id of its own; the replies after it count from 0.
            if (phase !== 'ready') {
                if (messageIds.length && result.msgID <= messageIds[messageIds.length - 1])
                    fail('two timelines: message id ' + result.msgID + ' after ' + messageIds.join(','));
                messageIds.push(result.msgID);
            }
            if (phase === 'ready') {
                if (result.msgType !== 0) fail('the first message is not the start: ' + result.msgType);
                phase = 'malformed';
                send('dual:battlemessage', {battleData: {userId: me, msgID: 0, msgType: 8}, extra: 1});
            }
            return;
        }
        if (name === 'dual:battleresult') {
            const mine = (body.data.playersResult || []).find((p) => p.userId === me);
            if (!mine || !mine.fair) fail('no fair result for the player: ' + JSON.stringify(body));
            const steps = reports.filter((r) => r.ev === 'pvp').map((r) => r.step);
            if (!refused) fail('the malformed message was not refused');
            if (!steps.includes('relay:message')) fail('the turn end was not relayed: ' + steps.join(','));
            if (statusPushes === 0) fail('no time-over was dropped after the turn end');
            if (!steps.includes('relay:timeover') || !steps.includes('relay:result')) fail('steps: ' + steps.join(','));
            if (steps.includes('relay:fault')) fail('the rules program failed: ' + steps.join(','));
            process.stdout.write('pvp_relay_check: ' + messageIds.length + ' messages, ' + statusPushes +
                ' dropped, result winType ' + mine.winType + '\n');
            ws.close();
            child.kill();
            process.exit(0);
        }
    });
    ws.on('error', (e) => fail('socket: ' + e.message));
});
