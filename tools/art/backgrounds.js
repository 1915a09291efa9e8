#!/usr/bin/env node
// Makes the drawn battle backgrounds: one small description per arena map (ground, the floor
// under the board, and scenery beside it as coloured quads and discs on the ground plane, in
// board units with the board's centre at 0,0), shipped as the text asset "ArenaBg_NNN.prefab"
// of its own bundle "bgstage_ArenaBg_NNN" in the local servers' sample bundles, with its
// catalogue entry. The client reads them with Board::LoadBattleBackgrounds; the stage's map
// picks one (its light index + 1 is the map id, ArenaBg_001 the first).
//
//   node tools/art/backgrounds.js            rewrites tests/peers/fixtures/bundles.json and
//                                            ResourceFile.json in place (background entries only)
//   node tools/art/backgrounds.js --check    exits 1 when the fixtures differ from what it makes
'use strict';

const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const fixtures = path.join(root, 'tests', 'peers', 'fixtures');

// The maps in light-index order, with their palette and scenery.
const themes = [
    {map: 'pvp', ground: '#3b4a3a', floor: '#5b5548', deco: 'rock', a: '#6d6a62', b: '#4f5a45'},
    {map: 'castle', ground: '#4a4650', floor: '#6e6876', deco: 'pillar', a: '#8a8494', b: '#3a3640'},
    {map: 'cave', ground: '#2e2a2c', floor: '#4a4240', deco: 'rock', a: '#5e5450', b: '#7a4a3a'},
    {map: 'desert', ground: '#c2a268', floor: '#a88a56', deco: 'dune', a: '#d8bc80', b: '#7e8a4a'},
    {map: 'dreamworld', ground: '#4a3a6a', floor: '#6a5890', deco: 'orb', a: '#b08ae0', b: '#e0a0d0'},
    {map: 'forest', ground: '#35582f', floor: '#6a5a3e', deco: 'tree', a: '#2a7a36', b: '#4c9a44'},
    {map: 'forest_night', ground: '#1f3324', floor: '#3e3a30', deco: 'tree', a: '#1d4a2c', b: '#2e5e3a'},
    {map: 'ice', ground: '#a8c4d8', floor: '#7e9cb4', deco: 'rock', a: '#dceaf4', b: '#8ab4d0'},
    {map: 'ship', ground: '#23456a', floor: '#7a5634', deco: 'plank', a: '#946a40', b: '#3a6a9a'},
    {map: 'skyland', ground: '#7eb4e0', floor: '#8a9a6a', deco: 'cloud', a: '#f0f4fa', b: '#d4e2f0'},
    {map: 'daily', ground: '#4e5e3a', floor: '#6e6a52', deco: 'rock', a: '#8a8466', b: '#5e7a44'},
    {map: 'weekly', ground: '#5a4a3a', floor: '#7a6a56', deco: 'pillar', a: '#9a8a70', b: '#4a3a2e'},
    {map: 'arena', ground: '#6a5a46', floor: '#9a8462', deco: 'pillar', a: '#b8a282', b: '#5a4634'},
    {map: 'bigtree', ground: '#30502c', floor: '#5e4e34', deco: 'tree', a: '#3a6a2a', b: '#6a8a3a'},
];

function hash(text) {
    let h = 2166136261;
    for (const ch of text) h = Math.imul(h ^ ch.charCodeAt(0), 16777619) >>> 0;
    return h;
}

const round = (v) => Math.round(v * 100) / 100;

// Scenery spots beside the board (|x| > 3 keeps them off the tiles), the same for a map always.
function spots(theme, count) {
    let h = hash(theme.map);
    const next = () => {
        h = Math.imul(h ^ (h >>> 15), 2246822507) >>> 0;
        h = Math.imul(h ^ (h >>> 13), 3266489909) >>> 0;
        return (h >>> 0) / 4294967296;
    };
    const out = [];
    for (let i = 0; i < count; ++i) {
        const side = i % 2 === 0 ? -1 : 1;
        out.push({x: round(side * (3.3 + next() * 2.4)), z: round(-3.4 + next() * 6.8), s: next()});
    }
    return out;
}

function backgroundOf(theme, index) {
    const layers = [];
    const quad = (color, x0, z0, x1, z1) => layers.push({shape: 'quad', color, at: [round(x0), round(z0), round(x1), round(z1)]});
    const disc = (color, x, z, size) => layers.push({shape: 'disc', color, at: [round(x), round(z)], size: round(size)});
    // the ground, then the floor the board stands on with its edge
    quad(theme.ground, -7, -4.5, 7, 4.5);
    quad(theme.b, -2.9, -2.9, 2.9, 2.9);
    quad(theme.floor, -2.75, -2.75, 2.75, 2.75);
    for (const p of spots(theme, 10)) {
        const s = 0.28 + p.s * 0.32;
        switch (theme.deco) {
            case 'tree':
                disc(theme.b, p.x + 0.08, p.z - 0.08, s * 1.1);
                disc(theme.a, p.x, p.z, s);
                break;
            case 'pillar':
                quad(theme.b, p.x - s * 0.45, p.z - s * 0.45, p.x + s * 0.45, p.z + s * 0.45);
                quad(theme.a, p.x - s * 0.35, p.z - s * 0.35, p.x + s * 0.35, p.z + s * 0.35);
                break;
            case 'dune':
                quad(theme.a, p.x - s * 1.2, p.z - s * 0.25, p.x + s * 1.2, p.z + s * 0.25);
                break;
            case 'plank':
                quad(theme.a, p.x - 0.9, p.z - 0.12, p.x + 0.9, p.z + 0.12);
                break;
            case 'cloud':
                disc(theme.a, p.x, p.z, s);
                disc(theme.b, p.x + s * 0.7, p.z - s * 0.2, s * 0.7);
                break;
            case 'orb':
                disc(p.s > 0.5 ? theme.a : theme.b, p.x, p.z, s * 0.6);
                break;
            default:
                disc(theme.a, p.x, p.z, s * 0.8);
                disc(theme.b, p.x + s * 0.25, p.z + s * 0.2, s * 0.35);
        }
    }
    return {name: nameOf(index), map: theme.map, layers};
}

function nameOf(index) {
    return `ArenaBg_${String(index + 1).padStart(3, '0')}`;
}

function build() {
    const bundleFile = path.join(fixtures, 'bundles.json');
    const catalogueFile = path.join(fixtures, 'ResourceFile.json');
    const spec = JSON.parse(fs.readFileSync(bundleFile, 'utf8'));
    const catalogue = JSON.parse(fs.readFileSync(catalogueFile, 'utf8'));
    const made = themes.map((t, i) => backgroundOf(t, i));

    const kept = spec.bundles.filter((b) => !b.name.startsWith('bgstage_'));
    const bundles = made.map((bg) => ({
        name: `bgstage_${bg.name}`,
        version: '1',
        assets: [{name: `${bg.name}.prefab`, kind: 'text', text: JSON.stringify(bg)}],
    }));
    spec.bundles = [...kept, ...bundles];
    // Background entries keep their place in the catalogue (other makers append after them);
    // a new map's entry goes at the end.
    const entries = Object.entries(catalogue).filter(([k]) => !/^ArenaBg_\d+\.prefab$/.test(k) || made.some((bg) => `${bg.name}.prefab` === k));
    const outCatalogue = Object.fromEntries(entries);
    for (const bg of made) outCatalogue[`${bg.name}.prefab`] = `bgstage\\${bg.name}\\${bg.name}.prefab`;
    return {
        files: [
            [bundleFile, JSON.stringify(spec, null, 2) + '\n'],
            [catalogueFile, JSON.stringify(outCatalogue, null, 1) + '\n'],
        ],
        count: made.length,
    };
}

if (require.main === module) require('./fixture-files').run('backgrounds.js', 'backgrounds', build);

module.exports = {build, backgroundOf, themes};
