// Contract attendance answers of the game server ("contractAttendance:start",
// "contractAttendance:restore", "contractAttendance:cancel"). The lobby offers login event 3001
// with contract 10 (steps 1 and 2); no contract runs at the start of a run.
//
// Strict as the server is: a request that is not exactly {userId, eventId, seq} of the player, or
// names a step the offer lacks, is refused with res 1; a start while another contract runs, a
// restore of a contract that is not stopped or a cancel of one that does not run, with res 2. A
// restore costs 50 gems of the player's (answered as gemFree/gemPaid). With
// TOV_CONTRACT_REFUSE_ONCE=1 the first start is refused with res 3. The states live for the run.
// Reports: {"ev":"contract","name":N,"seq":S,"state":T}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const fs = require('fs');
const path = require('path');

const login = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'login.json'), 'utf8')).data.user.userdata;

const kEvent = 3001;
// seq -> {state: -1 none, 0 running, 1 stopped, 2 complete; rewardDay}
const contracts = new Map([[1, {state: -1, rewardDay: 0}], [2, {state: -1, rewardDay: 0}]]);
let gems = login.gem;
let refuseOnce = process.env.TOV_CONTRACT_REFUSE_ONCE === '1';

const keysAre = (o, keys) => o && typeof o === 'object' && !Array.isArray(o) &&
    Object.keys(o).length === keys.length && Object.keys(o).every((k, i) => k === keys[i]);

function record(seq, ctx) {
    const c = contracts.get(seq);
    const now = ctx.fixtures.expand('$NOW', {});
    return {eventId: kEvent, seq, contractsReward: 0, rewardDay: c.rewardDay, state: c.state, startDatetime: now,
            updateDatetime: now};
}

function checked(name, payload, ctx) {
    if (!keysAre(payload, ['userId', 'eventId', 'seq']) || payload.userId !== login.userId || payload.eventId !== kEvent ||
        !contracts.has(payload.seq)) {
        ctx.report({ev: 'refused', name, why: 'the request is not {userId, eventId, seq} of the offer'});
        return false;
    }
    return true;
}

function refuse(ctx, name, why) {
    ctx.report({ev: 'refused', name, why});
    return {res: 2, data: {}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('contract.contracts', () => contracts);
world.keep('contract.gems', () => gems, (v) => (gems = v));

module.exports = {
    replies: {
        'contractAttendance:start': (payload, ctx) => {
            const name = 'contractAttendance:start';
            if (!checked(name, payload, ctx)) return {res: 1, data: {}};
            if ([...contracts.values()].some((c) => c.state === 0)) return refuse(ctx, name, 'a contract runs already');
            if (refuseOnce) {
                refuseOnce = false;
                ctx.report({ev: 'refused', name, why: 'refused once (TOV_CONTRACT_REFUSE_ONCE)'});
                return {res: 3, data: {}};
            }
            for (const c of contracts.values()) if (c.state !== 2) c.state = -1;
            contracts.get(payload.seq).state = 0;
            ctx.report({ev: 'contract', name, seq: payload.seq, state: 0});
            return {res: 0, data: {contract: record(payload.seq, ctx)}};
        },
        'contractAttendance:restore': (payload, ctx) => {
            const name = 'contractAttendance:restore';
            if (!checked(name, payload, ctx)) return {res: 1, data: {}};
            const c = contracts.get(payload.seq);
            if (c.state !== 1) return refuse(ctx, name, `contract ${payload.seq} is not stopped`);
            if (gems < 50) return refuse(ctx, name, 'not enough gems');
            gems -= 50;
            c.state = 0;
            ctx.report({ev: 'contract', name, seq: payload.seq, state: 0});
            return {res: 0, data: {gemFree: gems, gemPaid: 0, contract: record(payload.seq, ctx)}};
        },
        'contractAttendance:cancel': (payload, ctx) => {
            const name = 'contractAttendance:cancel';
            if (!checked(name, payload, ctx)) return {res: 1, data: {}};
            const c = contracts.get(payload.seq);
            if (c.state !== 0) return refuse(ctx, name, `contract ${payload.seq} does not run`);
            c.state = -1;
            ctx.report({ev: 'contract', name, seq: payload.seq, state: -1});
            return {res: 0, data: {contract: record(payload.seq, ctx)}};
        },
    },
};
