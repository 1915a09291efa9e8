// The request checks and small helpers the arena, mayhem, friendly-room and ranking answers
// share: whether a payload holds exactly the members the server reads (in order), the refusal
// with its report, the switches, the player of the local login, a lobby snapshot's alert count,
// and the server's local times.
// Answers no event itself.
'use strict';

const fs = require('fs');
const path = require('path');

const login = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'login.json'), 'utf8')).data.user.userdata;

const isInt = (v) => Number.isInteger(v);
// An object whose member names are exactly these, in this order.
const keysAre = (o, keys) => {
    if (!o || typeof o !== 'object' || Array.isArray(o)) return false;
    const k = Object.keys(o);
    return k.length === keys.length && k.every((name, i) => name === keys[i]);
};
const empty = (p) => p === undefined || p === null || keysAre(p, []);
// The refusal answer {"res": res, "data": data or {}}, reported as {"ev":"refused",...}.
const refuse = (ctx, name, why, res, data) => {
    ctx.report({ev: 'refused', name, why});
    return {res, data: data || {}};
};
const bySwitch = (name) => Number(process.env[name] || 0);
// An object of exactly these members, in order, each an integer.
const intsAre = (o, keys) => keysAre(o, keys) && keys.every((k) => isInt(o[k]));

// The server's refusal codes the answers share: a request whose values it does not take (a
// limit reached, a content not open yet, a claim made already), a thing the player does not hold
// or that is gone, and a price the wallet cannot pay (account.js refuses with it).
const VALIDATION_FAILED = 1003;
const NOT_EXIST = 1048;

// Sets one alert count ({"id": alert type, "value"}) of a lobby snapshot, the module's own part of
// its "alerts" (a value above 0 shows the badge).
function setAlert(body, id, value) {
    const d = body && body.data;
    if (!d || typeof d !== 'object') return;
    if (!Array.isArray(d.alerts)) d.alerts = [];
    const at = d.alerts.find((a) => a && a.id === id);
    if (at) at.value = value;
    else d.alerts.push({id, value});
}

const pad = (n) => String(n).padStart(2, '0');
const localTime = (d) => `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:` +
    `${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
const minutesFromNow = (m) => localTime(new Date(Date.now() + m * 60 * 1000));
const hoursFromNow = (h) => minutesFromNow(h * 60);

module.exports = {
    me: login.userId || 700001,
    isInt,
    keysAre,
    empty,
    refuse,
    bySwitch,
    intsAre,
    VALIDATION_FAILED,
    NOT_EXIST,
    setAlert,
    localTime,
    minutesFromNow,
    hoursFromNow,
};
