// The events' game-server answers: the running events list, the stage and tower mission claims,
// the on-time slots and their claim, the first-payment claim and the repeat-mission claim.
//
// The list holds one running event per panel kind the client shows (stage missions 901, hot
// time 902, on time 904, tower missions 905), one that has closed (903) and one the player has not
// unlocked yet (906, its stage is far ahead: the client keeps it out of the list), the
// special-time rewards (907: group 40, rewards 30, 60 and 90 minutes after the player's start, which
// the lobby snapshot puts 45 minutes ago); then the coin events: collect 911, exchange shop 912,
// roulette 913, treasure hunt 914, slime tower 915, board game 916, bingo 917, road map 918 and the
// word exchange 919; the contract attendance 921 (its panel leads to the contract popups); and the
// pick-up spells 922 (its panel shows the spells of a summon display group).
//
// Every request is checked as the server does: "event:refresh" carries an empty object; the
// others carry exactly their keys as integers ("eventId", "seq", "seasonId", "groupId"). Refusals answer
// the server's codes: 1 for a malformed request, 6001 for an event that is not running, 6002 for
// a mission not reached, 6003 for a reward already received.
// TOV_EVENT_MISSION_REFUSE=<seq> refuses the stage-mission claim of that seq with 6002.
// On the second world (world_other.js) the listed events have other ids (E below), as the event
// table that world serves has; the coin events keep theirs.
'use strict';

const world = require('../world');
const worldContent = require('../world_other');

const account = require('./account');

const NOT_RUNNING = 6001;
const NOT_REACHED = 6002;
const RECEIVED = 6003;

// This world's id of a present event id.
const E = (id) => worldContent.id('event', id);

let state = null;

function fresh() {
    return {
        // The claimed missions by event; what the lobby snapshot sends as "eventMission".
        claimed: {[E(901)]: [], [E(905)]: []},
        // Reached missions by event (the fixture's event mission sheet: 901's third is not reached).
        reached: {[E(901)]: [1, 2], [E(905)]: [1]},
        onTime: [
            {start: '$NOW-3h', end: '$NOW-2h', rewardGroupId: 7001, status: 2},
            {start: '$NOW-1h', end: '$NOW+1h', rewardGroupId: 7001, status: 1},
            {start: '$NOW+2h', end: '$NOW+3h', rewardGroupId: 7001, status: 0},
        ],
        onTimeClaims: 0,
        // The special-time rewards: minutes after the start by seq, and what the player took.
        timeMission: {eventId: E(907), groupId: 40, startedAt: Date.now() - 45 * 60000, minutes: {1: 30, 2: 60, 3: 90}, received: []},
    };
}

function st() {
    if (!state) state = fresh();
    return state;
}

function isObject(p) {
    return p && typeof p === 'object' && !Array.isArray(p);
}

function intsOnly(p, keys) {
    return isObject(p) && Object.keys(p).length === keys.length && keys.every((k) => Number.isInteger(p[k]));
}

function refuse(ctx, name, why, code) {
    ctx.report({ev: 'refused', name, why});
    return {res: code || 1};
}

function running(id, extra) {
    return Object.assign({
        eventId: id, startDt: '$NOW-1d', endDt: '$NOW+7d', closeDt: '$NOW+8d', leftDuration: 7 * 86400,
        eventTarget: 0, forever: 0, show: true,
    }, extra || {});
}

// A reward of n gold, paid into the account as it is answered.
function gold(n) {
    const item = {itemId: 1, type: 1, freeAmount: n, paidAmount: 0};
    account.earnItems([item]);
    return item;
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('event.state', () => state, (v) => (state = v));

// The pick-up spells (922): its panel lays out the spells of display group 31 and leads to the
// spell group summon; nothing of it is claimed here.
function pickUpEvents() {
    return [running(922)];
}

module.exports = {
    // The lobby snapshot carries what the account has claimed, as the world keeps it: the stage and
    // tower missions and the special-time rewards, so a player who comes back sees them received.
    amendLobby(body, ctx) {
        const d = body && body.data;
        if (!d) return;
        // A hot time runs now, on every day of the week, so the lobby shows its button whenever
        // a road passes: a dungeon's on this world, the arena's on the other (world_other.js); its id
        // is a row of the "eventHotTime" table, which gives the bonus.
        const hot = worldContent.current().hotTime || {id: 201, type: 1, addrate: 50, key: 'Txt_HotTime_Dungeon', icon: 'DailyDungeon', minutes: 90};
        d.hotTimeEvent = [ctx.fixtures.expand({
            id: hot.id, type: hot.type, startdate: '$NOW-1d', enddate: '$NOW+7d', dayofweek: '0.1.2.3.4.5.6',
            starttime: '$NOW-1h', endtime: `$NOW+${hot.minutes}m`, addrate: hot.addrate, title: hot.key,
            timedesc: `${hot.key}_Time`, icon: hot.icon, eventdesc: `${hot.key}_Desc`, remainTime: hot.minutes * 60,
        }, {})];
        for (const e of Array.isArray(d.eventMission) ? d.eventMission : []) e.eventId = E(e.eventId);
        for (const e of Array.isArray(d.timeMissionEvent) ? d.timeMissionEvent : []) e.eventId = E(e.eventId);
        for (const e of Array.isArray(d.eventMission) ? d.eventMission : [])
            if (st().claimed[e.eventId]) e.clearSeq = st().claimed[e.eventId].slice();
        for (const e of Array.isArray(d.timeMissionEvent) ? d.timeMissionEvent : [])
            if (e.eventId === st().timeMission.eventId) e.receiveSeq = st().timeMission.received.slice();
    },
    replies: {
        'event:refresh': (payload, ctx) => {
            if (!isObject(payload) || Object.keys(payload).length !== 0)
                return refuse(ctx, 'event:refresh', 'the request is an empty object');
            ctx.report({ev: 'events', what: 'refresh'});
            // A world may run no stage-mission event (world_other.js).
            const stageMissions = worldContent.current().noStageMissions ? [] : [running(E(901))];
            const events = [
                ...stageMissions,
                running(E(902), {forever: 1}),
                running(E(903), {startDt: '$NOW-9d', endDt: '$NOW-2d', closeDt: '$NOW-1d', leftDuration: 0}),
                running(E(904)),
                running(E(905)),
                running(E(906)),
                running(E(907)),
                // The coin events and mini-games (the exchange module plays them).
                running(911), running(912), running(913), running(914), running(915), running(916), running(917), running(918), running(919),
                // The contract attendance's event panel.
                running(921),
            ];
            events.push(...pickUpEvents());
            return ctx.fixtures.expand({res: 0, data: {mainEvents: events}}, {});
        },
        'event:missionGet': (payload, ctx) => {
            if (!intsOnly(payload, ['eventId', 'seq']))
                return refuse(ctx, 'event:missionGet', 'an integer eventId and seq are needed');
            const s = st();
            if (!(payload.eventId in s.claimed) || (payload.eventId === E(901) && worldContent.current().noStageMissions))
                return refuse(ctx, 'event:missionGet', 'no such event', NOT_RUNNING);
            const forced = Number(process.env.TOV_EVENT_MISSION_REFUSE || 0);
            if (payload.eventId === E(901) && forced === payload.seq)
                return refuse(ctx, 'event:missionGet', 'refused by the switch', NOT_REACHED);
            if (!s.reached[payload.eventId].includes(payload.seq))
                return refuse(ctx, 'event:missionGet', 'the mission is not reached', NOT_REACHED);
            if (s.claimed[payload.eventId].includes(payload.seq))
                return refuse(ctx, 'event:missionGet', 'already received', RECEIVED);
            s.claimed[payload.eventId].push(payload.seq);
            ctx.report({ev: 'events', what: 'missionGet', eventId: payload.eventId, seq: payload.seq});
            return {res: 0, data: {eventId: payload.eventId, seq: payload.seq, items: [gold(100)]}};
        },
        'event:timeMissionGet': (payload, ctx) => {
            if (!intsOnly(payload, ['eventId', 'groupId', 'seq']))
                return refuse(ctx, 'event:timeMissionGet', 'an integer eventId, groupId and seq are needed');
            const tm = st().timeMission;
            if (payload.eventId !== tm.eventId || payload.groupId !== tm.groupId)
                return refuse(ctx, 'event:timeMissionGet', 'no such special-time event', NOT_RUNNING);
            const minutes = tm.minutes[payload.seq];
            if (minutes === undefined || Date.now() < tm.startedAt + minutes * 60000)
                return refuse(ctx, 'event:timeMissionGet', 'the reward time is not reached', NOT_REACHED);
            if (tm.received.includes(payload.seq))
                return refuse(ctx, 'event:timeMissionGet', 'already received', RECEIVED);
            tm.received.push(payload.seq);
            ctx.report({ev: 'events', what: 'timeMissionGet', eventId: payload.eventId, seq: payload.seq});
            const event = {eventId: tm.eventId, groupId: tm.groupId, receiveSeq: tm.received.slice(), sourceTime: '$NOW-45m'};
            return ctx.fixtures.expand({res: 0, data: {event, items: [gold(200)]}}, {});
        },
        'event:onTimeRefresh': (payload, ctx) => {
            if (!intsOnly(payload, ['eventId']))
                return refuse(ctx, 'event:onTimeRefresh', 'only an integer eventId is sent');
            if (payload.eventId !== E(904)) return refuse(ctx, 'event:onTimeRefresh', 'no such on-time event', NOT_RUNNING);
            const s = st();
            const info = {
                eventId: E(904), start: '$NOW-1d', end: '$NOW+7d', leftDuration: 7 * 86400, forever: 0,
                lastReceive: '$NOW-1d', timeInfo: s.onTime,
            };
            return ctx.fixtures.expand({res: 0, data: {onTimeEvent: [info]}}, {});
        },
        'event:onTimeGet': (payload, ctx) => {
            // The slot is not sent: the server knows which one is open now.
            if (!intsOnly(payload, ['eventId'])) return refuse(ctx, 'event:onTimeGet', 'only an integer eventId is sent');
            if (payload.eventId !== E(904)) return refuse(ctx, 'event:onTimeGet', 'no such on-time event', NOT_RUNNING);
            const slot = st().onTime.find((t) => t.status === 1);
            if (!slot) return refuse(ctx, 'event:onTimeGet', 'no slot open', RECEIVED);
            slot.status = 2;
            ctx.report({ev: 'events', what: 'onTimeGet'});
            // The slot pays what its panel shows: the first row of its reward group (7001: 100 + 5 gold).
            const item = {itemId: 1, type: 1, freeAmount: 100, paidAmount: 5};
            account.earnItems([item]);
            return {res: 0, data: {items: [item]}};
        },
        'event:firstPaymentGet': (payload, ctx) => {
            if (!intsOnly(payload, ['eventId']))
                return refuse(ctx, 'event:firstPaymentGet', 'only an integer eventId is sent');
            return refuse(ctx, 'event:firstPaymentGet', 'the player has no first-payment event', NOT_RUNNING);
        },
        'repeatMission:reward': (payload, ctx) => {
            if (!intsOnly(payload, ['seasonId']))
                return refuse(ctx, 'repeatMission:reward', 'only an integer seasonId is sent');
            return refuse(ctx, 'repeatMission:reward', 'no repeat-mission season runs', NOT_RUNNING);
        },
    },
};
