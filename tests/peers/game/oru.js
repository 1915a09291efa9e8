// Sponsor code answers of the game server ("oru:info", "oru:ranking", "oru:search", "oru:create",
// "oru:cancel"): two influencers, ranked by their sponsors; no code is registered at the start
// of a run.
//
// Strict as the server is: "oru:info" and "oru:cancel" take {}, "oru:ranking" {page} with a page
// from 1, "oru:search" {search} with a text, "oru:create" {payCode} with a text; anything else is
// refused with res 1. A code no influencer has, or a cancel without a registration, with res 2.
// The second influencer's channel is no web address and its picture no https address: the
// client must refuse both. Reports: {"ev":"oru","name":N,"code":C}, {"ev":"refused","name":N,"why":W}.
'use strict';

const world = require('../world');

const keysAre = (o, keys) => o && typeof o === 'object' && !Array.isArray(o) &&
    Object.keys(o).length === keys.length && Object.keys(o).every((k, i) => k === keys[i]);

const influencers = [
    {rank: 1, user: {userId: 700101, name: 'Streamer<b>One</b>', exp: 1200, portrait: 1001, guildId: 0, guildName: ''},
     oru: {userId: 700101, wid: 'w1', payCode: 'ONE100', fanTitle: 'Fans', fanComment: 'Thanks [ff0000]all[-]',
           channelName: 'Channel One', channelAddress: 'https://channel.example/one', imageUrl: '', sponsorCount: 12}},
    {rank: 2, user: {userId: 700102, name: 'Streamer Two', exp: 300, portrait: 1002, guildId: 0, guildName: ''},
     oru: {userId: 700102, wid: 'w2', payCode: 'TWO200', fanTitle: 'Crew', fanComment: 'Hello',
           channelName: 'Channel Two', channelAddress: 'javascript:alert(1)', imageUrl: 'file:///etc/passwd', sponsorCount: 3}},
];
let mine = null;

function refuse(ctx, name, why, res) {
    ctx.report({ev: 'refused', name, why});
    return {res, data: {}};
}

// What the account holds is kept in the world (../world.js) across runs.
world.keep('oru.mine', () => mine, (v) => (mine = v));

module.exports = {
    replies: {
        'oru:info': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'oru:info', 'the request is not {}', 1);
            ctx.report({ev: 'oru', name: 'oru:info'});
            return {res: 0, data: {myOru: mine}};
        },
        'oru:ranking': (payload, ctx) => {
            if (!keysAre(payload, ['page']) || !Number.isInteger(payload.page) || payload.page < 1)
                return refuse(ctx, 'oru:ranking', 'the request is not {page}', 1);
            ctx.report({ev: 'oru', name: 'oru:ranking'});
            return {res: 0, data: {oruUsers: payload.page === 1 ? influencers : []}};
        },
        'oru:search': (payload, ctx) => {
            if (!keysAre(payload, ['search']) || typeof payload.search !== 'string' || !payload.search)
                return refuse(ctx, 'oru:search', 'the request is not {search}', 1);
            ctx.report({ev: 'oru', name: 'oru:search'});
            return {res: 0, data: {oruUsers: influencers.filter((i) => i.oru.channelName.includes(payload.search))}};
        },
        'oru:create': (payload, ctx) => {
            if (!keysAre(payload, ['payCode']) || typeof payload.payCode !== 'string' || !payload.payCode)
                return refuse(ctx, 'oru:create', 'the request is not {payCode}', 1);
            const found = influencers.find((i) => i.oru.payCode === payload.payCode);
            if (!found) return refuse(ctx, 'oru:create', `no influencer has the code ${payload.payCode}`, 2);
            mine = found;
            ctx.report({ev: 'oru', name: 'oru:create', code: payload.payCode});
            return {res: 0, data: {myOru: mine}};
        },
        'oru:cancel': (payload, ctx) => {
            if (!keysAre(payload, [])) return refuse(ctx, 'oru:cancel', 'the request is not {}', 1);
            if (!mine) return refuse(ctx, 'oru:cancel', 'no code is registered', 2);
            mine = null;
            ctx.report({ev: 'oru', name: 'oru:cancel'});
            return {res: 0, data: {}};
        },
    },
};
