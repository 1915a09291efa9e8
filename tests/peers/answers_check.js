// A self-check of the game server's answers: every event the client sends (found in the client's
// request code, src/net/) has a module's answer, and the answers apply their rules. Starts
// local_servers.js with the veteran account and a small wallet, logs in over a bare engine.io 3
// WebSocket, then
//   1. plays a table of requests in order, each with the "res" it must get (a refusal for a
//      price the wallet cannot pay, a limit reached, a thing not held, a content not open yet);
//   2. reads the lobby snapshot, which must show what the requests changed;
//   3. sends each of the client's events with an empty payload: none may be reported
//      "unanswered", and each answer carries an integer "res";
//   4. sends an event nobody answers, which must be refused and reported.
// Exit status 0 when all is well; each fault is written on stderr.
//
//   node answers_check.js
'use strict';

const fs = require('fs');
const path = require('path');
const WebSocket = require('ws');
const {startServers} = require('./servers_under_check');

const ME = 700001;
const SRC = path.join(__dirname, '..', '..', 'src', 'net');

// The events the client sends: an Emit("area:event", ...) or a request row whose constant a
// Send, SendPayload or Payload call uses.
function clientEvents() {
    const names = new Set();
    for (const f of fs.readdirSync(SRC).filter((n) => n.endsWith('.cpp'))) {
        const text = fs.readFileSync(path.join(SRC, f), 'utf8');
        for (const m of text.matchAll(/Emit\(\s*"(\w+:\w+)"/g)) names.add(m[1]);
        for (const m of text.matchAll(/const Request (k\w+)\{\s*"(\w+:\w+)"/g)) {
            if (new RegExp(`(Send|SendPayload|Payload)\\([^;]*\\b${m[1]}\\b`).test(text)) names.add(m[2]);
        }
    }
    return [...names].sort();
}

// The refusals, in order (the servers keep what each request changed for the next).
const LACK = 1052;
const NOT_EXIST = 1048;
const REFUSED = 1003;
const NO_GUILD = 1172;
const EQUIP_CONDITION = 1029;
const CASES = [
    // The season pass's next levels, bought with the wallet's gems (3 on the battle track at 120
    // points, 2 on the royal one at 0), none past the last regular level (3, at 200 points); a
    // purchase is an empty object.
    ['seasonPass:buyBattlePoint', null, 1],
    ['seasonPass:buyBattlePoint', {level: 2}, 1],
    ['seasonPass:buyBattlePoint', {}, 0],
    ['seasonPass:buyBattlePoint', {}, REFUSED],
    ['seasonPass:buyRoyalPoint', {}, 0],
    // Tickets: a ticket the item list lacks, a purchase past the limit, a charge without charge
    // tickets, a purchase the gems pay (100 of the 150), then one they do not (200).
    ['lobby:ticketcharge', {ticketId: 8009999, type: 2, count: 1}, NOT_EXIST],
    ['lobby:ticketcharge', {ticketId: 8000101, type: 2, count: 6}, REFUSED],
    ['lobby:ticketcharge', {ticketId: 8000101, type: 1, count: 1}, LACK],
    ['lobby:ticketcharge', {ticketId: 8000101, type: 3, count: 1}, 1],
    ['lobby:ticketcharge', {ticketId: 8000101, type: 2, count: 1}, 0],
    ['lobby:ticketcharge', {ticketId: 8000101, type: 2, count: 1}, LACK],
    // Guild applicants and the raid: no guild yet; then the player's own guild, whose applicants
    // the leader answers once each; the last season's rewards once each; the donation boss the
    // new guild's donations cannot open, and a boss that is no donation boss.
    ['guild:joinAccept', {userId: ME, guildId: 400, requestUserId: 900801}, NO_GUILD],
    ['guildRaid:guildReward', {}, NO_GUILD],
    ['guild:create', {userId: ME, name: 'Check Hall', markIcon: 1, markBackground: 1, joinMethod: 0, joinRestriction: 1,
        joinRestrictionValue: 0, introduce: '', notice: ''}, 0],
    ['guild:joinAccept', {userId: ME, guildId: 405, requestUserId: 900801}, 0],
    ['guild:joinAccept', {userId: ME, guildId: 405, requestUserId: 900801}, NOT_EXIST],
    ['guild:joinReject', {userId: ME, guildId: 405, requestUserId: 900802}, 0],
    ['guild:joinReject', {userId: ME, guildId: 301, requestUserId: 900802}, NO_GUILD],
    // Ranks and expulsions in the player's guild: not the master's own rank, nor a rank held
    // already, nor anyone outside; the master not expelled, nor anyone outside.
    ['guild:memberTypeChange', {userId: ME, changeUserId: ME, type: 1}, REFUSED],
    ['guild:memberTypeChange', {userId: ME, changeUserId: 900999, type: 1}, NOT_EXIST],
    ['guild:memberTypeChange', {userId: ME, changeUserId: 900801, type: 2}, REFUSED],
    ['guild:memberTypeChange', {userId: ME, changeUserId: 900801, type: 1}, 0],
    ['guild:dismiss', {userId: ME, dismissUserId: ME}, REFUSED],
    ['guild:dismiss', {userId: ME, dismissUserId: 900999}, NOT_EXIST],
    ['guildRaid:guildReward', {}, 0],
    ['guildRaid:guildReward', {}, REFUSED],
    ['guildRaid:memberReward', {}, 0],
    ['guildRaid:memberReward', {}, REFUSED],
    ['guildRaid:donationOpen', {stageId: 7002, days: 1}, LACK],
    ['guildRaid:donationOpen', {stageId: 7001, days: 1}, NOT_EXIST],
    // The second accessory slot is not open at this story stage: a put-on there is refused, one
    // at a time or in an auto-equip batch.
    ['unit:setequip', {userId: ME, equips: [{unitId: 1001, slot: 4, equipId: 9100001}]}, EQUIP_CONDITION],
    ['unit:setEquipMulti', {sets: [{id: 1, unitId: 1001, equipId: 9100001, slot: 4}], swaps: []}, EQUIP_CONDITION],
    // The master's rank handed over: the player, a member now, changes no rank and expels nobody.
    ['guild:memberTypeChange', {userId: ME, changeUserId: 900801, type: 0}, 0],
    ['guild:memberTypeChange', {userId: ME, changeUserId: 900801, type: 1}, REFUSED],
    ['guild:dismiss', {userId: ME, dismissUserId: 900801}, REFUSED],
    // Chat: a block of a known player once, of nobody, its removal once; a share of equipment
    // the player does not hold and of its own; a move to the channel it is in, past the last
    // channel, and to another.
    ['chat:blockAdd', {target: 900001}, 0],
    ['chat:blockAdd', {target: 900001}, REFUSED],
    ['chat:blockAdd', {target: 123}, 1704],
    ['chat:blockDelete', {target: 900001}, 0],
    ['chat:blockDelete', {target: 900001}, NOT_EXIST],
    ['chat:share', {ctype: 1, mtype: 42, info: {userId: ME, nickName: 'Me', id: 1, itemType: 6, itemId: 7101, grade: 0, options: []}}, NOT_EXIST],
    ['chat:share', {ctype: 1, mtype: 42, info: {userId: ME, nickName: 'Me', id: 9000001, itemType: 6, itemId: 7101, grade: 0, options: []}}, 0],
    ['chat:move', {channel: '1'}, REFUSED],
    ['chat:move', {channel: '11'}, NOT_EXIST],
    ['chat:move', {channel: '2'}, 0],
    ['chat:privateRemove', {targetId: 900002}, NOT_EXIST],
    // A private line: to nobody the chat knows, empty, then one that opens the conversation.
    ['chat:privateSend', {targetId: 123, message: 'hi'}, 1704],
    ['chat:privateSend', {targetId: 900002, message: ''}, 1501],
    ['chat:privateSend', {targetId: 900002, message: 'hi'}, 0],
    ['chat:privateRemove', {targetId: 900002}, 0],
    // Sweeps and rewards of contents not reached: a stage not cleared, a stage the tables lack,
    // a daily stage not cleared, a weekly stage without its three stars.
    // The test form of the end report: taken for the player, refused for another.
    ['game:battleEnd', {userId: ME, iswin: 1, battletype: 2, pvebattleIndex: 0}, 0],
    ['game:battleEnd', {userId: 900001, iswin: 1, battletype: 2, pvebattleIndex: 0}, 1],
    ['game:battleEndSweep', {pvebattleIndex: 1010003, ticket: 1, chargeTicket: 0}, REFUSED],
    ['game:battleEndSweep', {pvebattleIndex: 9999999, ticket: 1, chargeTicket: 0}, NOT_EXIST],
    ['game:battleEndSweep', {pvebattleIndex: 1010001, ticket: 0, chargeTicket: 1}, LACK],
    ['game:battleEndSweep', {pvebattleIndex: 1010001, ticket: 1, chargeTicket: 0}, 0],
    ['dailyBattle:progressRewardRe', {userId: ME, seq: 1}, REFUSED],
    ['dailyBattle:battleSweep', {}, REFUSED],
    // A daily stage's box: no such stage, a stage without one, and the box stage not yet won.
    ['dailyBattle:boxRewardRe', {seq: 99, slot: 1}, NOT_EXIST],
    ['dailyBattle:boxRewardRe', {seq: 1, slot: 1}, NOT_EXIST],
    ['dailyBattle:boxRewardRe', {seq: 2, slot: 1}, REFUSED],
    ['weeklyBattle:sweep', {userId: ME, dayweek: 1, difficulty: 1, weeklyId: 101, stage: 1}, REFUSED],
    // A weekly star reward not earned (no stars yet), and one of a day without rewards; a
    // hard repeat of a stage never won; a symbol dungeon reward of no achievement; the
    // development reward.
    ['weeklyBattle:starReward', {userId: ME, dayweek: 1, difficulty: 1, step: 0}, REFUSED],
    ['weeklyBattle:starReward', {userId: ME, dayweek: 3, difficulty: 1, step: 0}, NOT_EXIST],
    // Two stages cleared with three stars each reach the first step, once; not the second.
    ['weeklyBattle:start', {userId: ME, dayweek: 1, difficulty: 1, stage: 1}, 0],
    ['weeklyBattle:end', {userId: ME, iswin: 1, dayweek: 1, weeklyId: 101, star: 3}, 0],
    ['weeklyBattle:start', {userId: ME, dayweek: 1, difficulty: 1, stage: 2}, 0],
    ['weeklyBattle:end', {userId: ME, iswin: 1, dayweek: 1, weeklyId: 102, star: 3}, 0],
    ['weeklyBattle:starReward', {userId: ME, dayweek: 1, difficulty: 1, step: 0}, 0],
    ['weeklyBattle:starReward', {userId: ME, dayweek: 1, difficulty: 1, step: 0}, 1207],
    ['weeklyBattle:starReward', {userId: ME, dayweek: 1, difficulty: 1, step: 1}, REFUSED],
    ['hard:battleEndRepeat', {userId: ME, pvebattleIndex: 2010001, iswin: 1, score: 3}, 2],
    ['worldRanking:symbolDungeonReward', {point: 77}, 2],
    ['test:reward', {userId: ME, groupId: 7001}, REFUSED],
    // A name: taken, too short, too long, malformed, then one the gems cannot pay (the wallet's 50
    // left). A guild name and a chat line have their lengths too.
    ['nickname:change', {userId: ME, nickname: 'Ally', tutoIndex: 99}, REFUSED],
    ['nickname:change', {userId: ME, nickname: 'A', tutoIndex: 99}, 1104],
    ['nickname:change', {userId: ME, nickname: 'N'.repeat(13), tutoIndex: 99}, 1104],
    ['nickname:change', {userId: ME, nickname: 'A-b', tutoIndex: 99}, REFUSED],
    ['guild:nameCheck', {userId: ME, name: ''}, 1173],
    ['guild:nameCheck', {userId: ME, name: 'G'.repeat(13)}, 1173],
    ['chat:send', {ctype: 1, message: ''}, 1501],
    ['chat:send', {ctype: 1, message: 'x'.repeat(101)}, 1501],
    ['nickname:change', {userId: ME, nickname: 'Newname', tutoIndex: 99}, LACK],
    // No match to surrender; another player's records of a player the ranking lacks.
    ['dual:surrender', {}, 2],
    ['premiumArena:customRecord', {userId: 5, page: 1}, NOT_EXIST],
    // The event coins: bought with the account's gems (50 left after the ticket; 50 a purchase).
    ['eventCurrency:buy', {seasonId: 99, currencyId: 60, count: 1}, 1],
    ['eventCurrency:buy', {seasonId: 31, currencyId: 60, count: 2}, LACK],
    ['eventCurrency:buy', {seasonId: 31, currencyId: 60, count: 1}, 0],
    // The push options as the client sends them.
    ['lobby:saveOptionPush', {notify: true, night: false, add: true, guildBattle: true}, 0],
    ['lobby:saveOptionPush', {notify: 1, night: 0, add: 1, guildBattle: 1}, 1],
    ['popup:add', {id: 999}, NOT_EXIST],
    ['popup:add', {id: 10}, 0],
    // With the gems spent: an inventory extension (100) and a point purchase the wallet cannot pay,
    // a malformed extension; the mayhem tickets of the item list, without charge tickets and past
    // the purchase limit.
    ['inventory:extend', null, 1],
    ['inventory:extend', {}, LACK],
    ['seasonPass:buyRoyalPoint', {}, LACK],
    ['lobby:ticketcharge', {ticketId: 8000107, type: 1, count: 1}, LACK],
    ['lobby:ticketcharge', {ticketId: 8000107, type: 2, count: 6}, REFUSED],
    // Dispatch: the first refresh paid in gold (1,000 of the 125,000), the next in gems the
    // wallet no longer holds; an instant finish of a dispatch not running, then of one started
    // a minute away (10 gems: refused, nothing changed), which then cancels.
    ['dispatch:refresh', {}, 0],
    ['dispatch:refresh', {}, LACK],
    ['dispatch:finishPay', {id: 101}, 1],
    ['dispatch:start', {id: 101, units: [1001]}, 0],
    ['dispatch:finishPay', {id: 101}, LACK],
    ['dispatch:cancel', {id: 101}, 0],
    // Quest missions (chapter 1: missions 1 and 2 reached, 3 its final): a malformed id, a
    // mission the table lacks or of another chapter, the final before its missions, a mission
    // paid once and refused the second time.
    ['quest:reward', {id: '1'}, 1],
    ['quest:reward', {id: 1, extra: 1}, 1],
    ['quest:reward', {id: 99}, NOT_EXIST],
    ['quest:reward', {id: 11}, NOT_EXIST],
    ['quest:reward', {id: 3}, REFUSED],
    ['quest:reward', {id: 1}, 0],
    ['quest:reward', {id: 1}, REFUSED],
    ['quest:reward', {id: 3}, REFUSED],
    // Both of box 9100001 opened, then none is left to open (the inventory then lists no such
    // box); a treasure slot opened, then refused as received.
    ['lobby:boxOpen', {id: 9100001, count: 2}, 0],
    ['lobby:boxOpen', {id: 9100001, count: 1}, 1],
    ['treasureHunt:openSlot', {seasonId: 1, slot: 1}, 0],
    ['treasureHunt:openSlot', {seasonId: 1, slot: 1}, 7003],
    // The workshop's plain mails: a smelting of an item not held, of one without options; an
    // elevation with a weapon as material, with the other mail while a unit wears it, then with it
    // taken off (1,000 gold), which spends it; the smelting of the elevated mail then asks 5 gems
    // the wallet no longer holds.
    // The training sword reinforced up its two next levels, then refused at its top level.
    ['lobby:equipreinforce', {id: 9000001, source: 0, type: 1, count: 1}, 0],
    ['lobby:equipreinforce', {id: 9000001, source: 0, type: 1, count: 1}, 0],
    ['lobby:equipreinforce', {id: 9000001, source: 0, type: 1, count: 1}, REFUSED],
    ['lobby:equipreinforce', {id: 9619999, source: 0, type: 3, count: 1}, NOT_EXIST],
    ['lobby:equipreinforce', {id: 9610001, source: 0, type: 3, count: 1}, REFUSED],
    ['lobby:equipreinforce', {id: 9610001, source: 9200001, type: 2, count: 1}, REFUSED],
    ['unit:setequip', {userId: ME, equips: [{unitId: 1001, slot: 2, equipId: 9610002}]}, 0],
    ['lobby:equipreinforce', {id: 9610001, source: 9610002, type: 2, count: 1}, REFUSED],
    ['unit:setequip', {userId: ME, equips: [{unitId: 1001, slot: 2, equipId: 0}]}, 0],
    ['lobby:equipreinforce', {id: 9610001, source: 9610002, type: 2, count: 1}, 0],
    ['lobby:equipreinforce', {id: 9610001, source: 9610002, type: 2, count: 1}, 1],
    ['lobby:equipreinforce', {id: 9610001, source: 0, type: 3, count: 1}, LACK],
    // The hard star rewards: a request of other members, a reward of no row, and one the
    // chapter's stars (none won yet) do not reach.
    ['hard:progressStarReward', {kingdom: 1}, 1],
    ['hard:progressStarReward', {kingdom: 1, seq: 9}, 2],
    ['hard:progressStarReward', {kingdom: 1, seq: 1}, 2],
];

// The world's check (world_check.js) plays the same table across restarts.
if (require.main !== module) {
    module.exports = {CASES, clientEvents, ARGS: ['--account', 'veteran'], ENV: {TOV_ACCOUNT_WALLET: 'gem=155,paidgem=0'}};
    return;
}

const UNKNOWN = 'check:noSuchEvent';

const {child, reports, ready, fail} = startServers('answers_check', ['--max-seconds', '60', '--account', 'veteran'],
    {TOV_ACCOUNT_WALLET: 'gem=155,paidgem=0'});

// A socket that sends one event at a time and resolves its acknowledgement.
function connect(url) {
    const ws = new WebSocket(url + '&os=aos&sc=&ma=0&ud=CHECK');
    let nextId = 0;
    const waiting = new Map();
    const open = new Promise((resolve) => ws.on('message', (m) => {
        m = String(m);
        if (m === '40') return resolve();
        const ack = /^43(\d+)(.*)$/.exec(m);
        if (!ack) return;
        const done = waiting.get(Number(ack[1]));
        waiting.delete(Number(ack[1]));
        if (done) done(JSON.parse(ack[2])[0]);
    }));
    ws.on('error', (e) => fail('socket: ' + e.message));
    const send = (name, payload) => new Promise((resolve) => {
        const id = nextId++;
        waiting.set(id, resolve);
        ws.send(`42${id}` + JSON.stringify([name, payload]));
    });
    return {open, send, close: () => ws.close()};
}

(async () => {
    const {game} = await ready;
    const socket = connect(game);
    await socket.open;
    const faults = [];
    const login = await socket.send('account:loginRe', {sessionId: 'none', lang: 10, name: '', wid: 'w1', pid: 2});
    if (!login || login.res !== 0) fail('login: ' + JSON.stringify(login));

    for (const [name, payload, res] of CASES) {

        const body = await socket.send(name, payload);
        if (!body || body.res !== res) faults.push(`${name} ${JSON.stringify(payload)}: res ${body && body.res}, not ${res}`);
    }

    // The lobby snapshot is the account's: the season pass as the purchases left it, the mail
    // badge counting the mails still to receive (five of the seven: one read, one expired).
    const lobby = await socket.send('lobby:setlobby', {});
    const pass = lobby && lobby.data && lobby.data.seasonPass;
    if (!pass || pass.battlePoint !== 200 || pass.royalPoint !== 100 || pass.season !== 3)
        faults.push(`lobby:setlobby: the season pass is not the account's: ${JSON.stringify(pass)}`);
    const mailAlert = ((lobby && lobby.data && lobby.data.alerts) || []).find((a) => a.id === 10201);
    if (!mailAlert || mailAlert.value !== 5) faults.push(`lobby:setlobby: the mail alert is ${JSON.stringify(mailAlert)}, not 5`);
    // The treasure hunt's slots as opened, so a later day does not ask for the opened one again;
    // the inventory without the boxes opened.
    const hunt = ((lobby && lobby.data && lobby.data.treasureHunt) || []).find((h) => h.seasonId === 1);
    const opened = ((hunt && hunt.stage) || []).filter((x) => x.open).map((x) => x.slot);
    if (opened.join() !== '1') faults.push(`lobby:setlobby: the treasure slots open are [${opened}], not [1]`);
    const inventory = await socket.send('lobby:equiplist', {userId: ME});
    const boxes = ((inventory && inventory.data && inventory.data.userEquipments) || []).filter((i) => i.type === 4 && i.id === 9100001);
    if (boxes.length) faults.push(`lobby:equiplist: box 9100001 is listed after both were opened: ${JSON.stringify(boxes)}`);
    // The mail list holds what the box can show: the badge's unread mails, and no mail past its
    // end (the box would keep the badge lit for it).
    const list = await socket.send('mail:list', {userId: ME});
    const mails = (list && list.data && list.data.mail) || [];
    const unread = mails.filter((m) => !m.readed).length;
    const ended = mails.filter((m) => new Date(m.endtime).getTime() < Date.now()).map((m) => m.id);
    if (mails.length !== 6 || unread !== (mailAlert && mailAlert.value) || ended.length)
        faults.push(`mail:list: ${mails.length} mails, ${unread} unread, past their end: [${ended}]`);

    // The weekly star reward taken shows in the week's record, so the screen marks it received.
    const week = await socket.send('weeklyBattle:info', {userId: ME});
    const taken = JSON.stringify(week && week.data && week.data.rewards);
    if (taken !== '{"1":[{"difficult":1,"reward":0}]}') faults.push(`weeklyBattle:info: the rewards taken are ${taken}`);

    const events = clientEvents();
    if (events.length < 100) fail(`only ${events.length} client events found in ${SRC}`);
    for (const name of events) {
        if (name === 'account:loginRe' || name === 'account:leave') continue;
        const body = await socket.send(name, {});
        if (!body || !Number.isInteger(body.res)) faults.push(`${name}: no integer "res" in ${JSON.stringify(body)}`);
    }
    for (const r of reports) if (r.ev === 'unanswered') faults.push(`${r.name}: no module answers it`);

    const before = reports.length;
    const unknown = await socket.send(UNKNOWN, {});
    if (!unknown || !unknown.res) faults.push(`${UNKNOWN}: not refused (${JSON.stringify(unknown)})`);
    if (!reports.slice(before).some((r) => r.ev === 'unanswered' && r.name === UNKNOWN)) faults.push(`${UNKNOWN}: not reported unanswered`);

    socket.close();
    child.stdin.write('quit\n');
    if (faults.length) fail(`${faults.length} faults:\n  ${faults.join('\n  ')}`);
    process.stdout.write(`answers_check: ok (${events.length} client events, ${CASES.length} cases)\n`);
    child.on('exit', () => process.exit(0));
})().catch((e) => fail(e.stack || String(e)));
