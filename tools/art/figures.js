#!/usr/bin/env node
// Makes the drawn figure of every unit and monster of the sample tables: one small description
// per model name (body kind, height, colours, weapon, and the named clips as timed poses), shipped
// as the text asset "<model>_Figure.prefab" of its own bundle in the local servers' sample
// bundles, with its catalogue entry. The client reads it with Figure::LoadFigureModel.
//
//   node tools/art/figures.js            rewrites tests/peers/fixtures/bundles.json and
//                                        ResourceFile.json in place (figure entries only)
//   node tools/art/figures.js --check    exits 1 when the fixtures differ from what it makes
//
// The same tables always give the same files: colours come from a hash of the model name.
'use strict';

const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const fixtures = path.join(root, 'tests', 'peers', 'fixtures');
const tables = path.join(fixtures, 'tables');

function readJson(file) {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
}

// The model names the battles load: the unit, monster and costume rows' mesh names without
// the skeleton prefix, with the job of their first row.
function modelNames() {
    const out = new Map();
    const add = (mesh, job, monster) => {
        if (!mesh) return;
        const name = mesh.split('Sp_').join('');
        if (!out.has(name)) out.set(name, {name, job: String(job), monster});
    };
    const units = readJson(path.join(tables, 'unit.json'));
    for (const u of units.unit || []) add(u.meshName, u.jobType, u.type === 2);
    const monsters = readJson(path.join(tables, 'monster.json'));
    for (const m of monsters.Monster || []) add(m.mesh_name, m.job_Type, true);
    const costumes = readJson(path.join(tables, 'costume.json'));
    const jobOf = new Map((units.unit || []).map((u) => [u.id, u.jobType]));
    for (const c of costumes.costume || []) add(c.meshName, jobOf.get(c.unitId) || 1, false);
    // The placeholder the daily dungeon stands on a stage not reached yet.
    add('ETC_Question', 1, true);
    return [...out.values()].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

function hash(text) {
    let h = 2166136261;
    for (const ch of text) h = Math.imul(h ^ ch.charCodeAt(0), 16777619) >>> 0;
    return h;
}

function hex(r, g, b) {
    const c = (v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0');
    return `#${c(r)}${c(g)}${c(b)}`;
}

// A colour of a hue (0..360) at a saturation and lightness (0..1).
function hsl(hue, s, l) {
    const k = (n) => (n + hue / 30) % 12;
    const a = s * Math.min(l, 1 - l);
    const f = (n) => l - a * Math.max(-1, Math.min(k(n) - 3, Math.min(9 - k(n), 1)));
    return hex(f(0) * 255, f(8) * 255, f(4) * 255);
}

function bodyOf(name) {
    const lower = name.toLowerCase();
    if (lower.includes('slime')) return 'slime';
    if (lower.includes('golem') || lower.includes('_boss') || lower.includes('worldboss')) return 'golem';
    return 'humanoid';
}

function weaponOf(job, body) {
    if (body !== 'humanoid') return '';
    switch (job) {
        case '1': case 'Warrior': return 'sword';
        case '2': case 'Berserker': return 'sword';
        case '3': case 'Thief': return 'sword';
        case '4': case 'Archer': return 'bow';
        case '5': case 'Wizard': return 'staff';
        default: return 'shield';
    }
}

function key(t, pose) {
    return Object.assign({t: Math.round(t * 1000) / 1000}, pose);
}

// The clips of a body kind: [key, length, loop, keys].
function clipsOf(body, weapon) {
    const ranged = weapon === 'bow' || weapon === 'staff';
    const stand = {armFront: 15, armBack: -15, legFront: 6, legBack: -6, weapon: ranged ? 0 : 10};
    const clip = (k, length, loop, keys) => ({k, length, loop, keys});
    const walk = (length) => [
        key(0, Object.assign({}, stand, {legFront: 28, legBack: -28, armFront: -10, armBack: 25})),
        key(length / 2, Object.assign({}, stand, {legFront: -28, legBack: 28, armFront: 30, armBack: -20, bob: 0.03})),
        key(length, Object.assign({}, stand, {legFront: 28, legBack: -28, armFront: -10, armBack: 25})),
    ];
    if (body === 'slime') {
        const squish = (length, amount) => [
            key(0, {squash: 1}), key(length * 0.5, {squash: 1 - amount, bob: 0}), key(length, {squash: 1}),
        ];
        return [
            clip('idle', 1.2, true, squish(1.2, 0.08)),
            clip('go', 0.6, true, [key(0, {squash: 0.8}), key(0.3, {squash: 1.15, bob: 0.12}), key(0.6, {squash: 0.8})]),
            clip('move', 0.6, true, [key(0, {squash: 0.8}), key(0.3, {squash: 1.15, bob: 0.12}), key(0.6, {squash: 0.8})]),
            clip('attack', 0.8, false, [key(0, {squash: 1}), key(0.25, {squash: 0.7, lunge: -0.05}),
                key(0.45, {squash: 1.2, lunge: 0.35, bob: 0.1}), key(0.8, {squash: 1})]),
            clip('attack3', 0.8, false, [key(0, {squash: 1}), key(0.25, {squash: 0.7, lunge: -0.05}),
                key(0.45, {squash: 1.2, lunge: 0.35, bob: 0.1}), key(0.8, {squash: 1})]),
            clip('skill', 1.2, false, [key(0, {squash: 1}), key(0.4, {squash: 0.6}), key(0.7, {squash: 1.4, bob: 0.25}),
                key(0.9, {squash: 0.8, lunge: 0.2}), key(1.2, {squash: 1})]),
            clip('hit', 0.4, false, [key(0, {squash: 1}), key(0.1, {squash: 0.75, lunge: -0.12}), key(0.4, {squash: 1})]),
            clip('damage', 0.4, false, [key(0, {squash: 1}), key(0.1, {squash: 0.75, lunge: -0.12}), key(0.4, {squash: 1})]),
            clip('dead', 1.2, false, [key(0, {squash: 1}), key(0.5, {squash: 0.4}), key(1.2, {squash: 0.25, alpha: 0})]),
            clip('victory', 0.8, true, [key(0, {squash: 1}), key(0.4, {squash: 1.1, bob: 0.2}), key(0.8, {squash: 1})]),
            clip('groggy', 1.6, true, [key(0, {squash: 0.85, lean: -10}), key(0.8, {squash: 0.8, lean: 10}), key(1.6, {squash: 0.85, lean: -10})]),
        ];
    }
    const heavy = body === 'golem' ? 1.25 : 1;
    const swing = ranged
        ? [key(0, stand), key(0.3 * heavy, Object.assign({}, stand, {armFront: 85, armBack: 80, lean: -5, weapon: 0})),
            key(0.55 * heavy, Object.assign({}, stand, {armFront: 90, armBack: 40, lean: 2})), key(0.9 * heavy, stand)]
        : [key(0, stand), key(0.3 * heavy, Object.assign({}, stand, {armFront: 170, lean: -8, lunge: -0.04, weapon: 0})),
            key(0.45 * heavy, Object.assign({}, stand, {armFront: 60, lean: 18, lunge: 0.25, legFront: 30, legBack: -25, weapon: 30})),
            key(0.9 * heavy, stand)];
    return [
        clip('idle', 1.2, true, [key(0, stand), key(0.6, Object.assign({}, stand, {bob: -0.015, armFront: 20, armBack: -10})), key(1.2, stand)]),
        clip('go', 0.6, true, walk(0.6)),
        clip('move', 0.6, true, walk(0.6)),
        clip('attack', Math.round(0.9 * heavy * 1000) / 1000, false, swing),
        clip('attack3', Math.round(0.9 * heavy * 1000) / 1000, false, swing),
        clip('skill', 1.4, false, [key(0, stand), key(0.4, Object.assign({}, stand, {armFront: 175, armBack: 160, bob: 0.05})),
            key(0.7, Object.assign({}, stand, {armFront: 175, armBack: 160, bob: 0.12, weapon: 0})),
            key(0.95, Object.assign({}, stand, {armFront: 70, armBack: 40, lean: 15, lunge: 0.15})), key(1.4, stand)]),
        clip('hit', 0.45, false, [key(0, stand), key(0.1, Object.assign({}, stand, {lean: -18, lunge: -0.1, armFront: 40, armBack: 40})), key(0.45, stand)]),
        clip('damage', 0.45, false, [key(0, stand), key(0.1, Object.assign({}, stand, {lean: -18, lunge: -0.1, armFront: 40, armBack: 40})), key(0.45, stand)]),
        clip('dead', 1.3, false, [key(0, stand), key(0.3, Object.assign({}, stand, {lean: -20, armFront: 60, armBack: 60})),
            key(0.9, Object.assign({}, stand, {fall: 85, armFront: 120, armBack: 100})), key(1.3, Object.assign({}, stand, {fall: 90, alpha: 0.6}))]),
        clip('victory', 1.0, true, [key(0, Object.assign({}, stand, {armFront: 170})), key(0.5, Object.assign({}, stand, {armFront: 150, bob: 0.06})),
            key(1.0, Object.assign({}, stand, {armFront: 170}))]),
        clip('groggy', 1.6, true, [key(0, Object.assign({}, stand, {lean: 25, armFront: 5, armBack: 5})),
            key(0.8, Object.assign({}, stand, {lean: 30, bob: -0.03, armFront: 0, armBack: 0})),
            key(1.6, Object.assign({}, stand, {lean: 25, armFront: 5, armBack: 5}))]),
    ];
}

function figureOf(model) {
    const body = bodyOf(model.name);
    const weapon = weaponOf(model.job, body);
    const h = hash(model.name);
    const hue = h % 360;
    const colors = {
        skin: hsl(25 + (h >> 9) % 15, 0.55, 0.75),
        body: hsl(hue, 0.55, body === 'golem' ? 0.45 : 0.5),
        legs: hsl((hue + 200) % 360, 0.3, 0.3),
        hair: hsl((h >> 5) % 360, 0.45, 0.35),
        weapon: body === 'golem' ? hsl(hue, 0.2, 0.35) : '#cfd3da',
        accent: hsl((hue + 60) % 360, 0.8, 0.6),
        eye: '#1e1e28',
    };
    if (body === 'slime') {
        colors.body = hsl(90 + (h % 120), 0.6, 0.55);
        colors.accent = '#ffffff';
    }
    const height = body === 'golem' ? 1.0 : body === 'slime' ? 0.6 : 0.8;
    const width = body === 'golem' ? 1.5 : 1.0;
    const clips = clipsOf(body, weapon).map((c) => ({name: `${model.name}_${c.k}`, length: c.length, loop: c.loop, keys: c.keys}));
    return {name: model.name, body, height, width, weapon, colors, clips};
}

function isCharacter(name) {
    return !['NPC_', 'Mob_', 'Mon_', '_Boss', '_WorldBoss'].some((p) => name.includes(p));
}

// The bundle and catalogue entry of a figure, as the client's catalogue names them.
function placeOf(name) {
    const asset = `${name}_Figure.prefab`;
    if (isCharacter(name)) {
        return {bundle: `character_${name.toLowerCase()}_figure`, asset, path: `character\\${name}\\${asset}`};
    }
    return {bundle: `mob_${name.toLowerCase()}_figure`, asset, path: `mob_origin\\${name}\\${asset}`};
}

function build() {
    const bundleFile = path.join(fixtures, 'bundles.json');
    const catalogueFile = path.join(fixtures, 'ResourceFile.json');
    const spec = readJson(bundleFile);
    const catalogue = readJson(catalogueFile);
    const figures = modelNames().map((m) => ({place: placeOf(m.name), figure: figureOf(m)}));

    // Figure bundles sit together after the first character bundle (or at the end).
    const kept = spec.bundles.filter((b) => !b.name.endsWith('_figure'));
    let at = kept.findIndex((b) => b.name.startsWith('character_'));
    at = at < 0 ? kept.length : at + 1;
    const made = figures.map(({place, figure}) => ({
        name: place.bundle,
        version: '1',
        assets: [{name: place.asset, kind: 'text', text: JSON.stringify(figure)}],
    }));
    spec.bundles = [...kept.slice(0, at), ...made, ...kept.slice(at)];

    const entries = Object.entries(catalogue).filter(([k]) => !k.endsWith('_Figure.prefab'));
    let cat = entries.findIndex(([, v]) => String(v).startsWith('character\\'));
    cat = cat < 0 ? entries.length : cat + 1;
    const added = figures.map(({place}) => [place.asset, place.path]);
    const outCatalogue = Object.fromEntries([...entries.slice(0, cat), ...added, ...entries.slice(cat)]);

    return {
        files: [
            [bundleFile, JSON.stringify(spec, null, 2) + '\n'],
            [catalogueFile, JSON.stringify(outCatalogue, null, 1) + '\n'],
        ],
        count: figures.length,
    };
}

if (require.main === module) require('./fixture-files').run('figures.js', 'figures', build);

module.exports = {build, modelNames, figureOf, placeOf};
