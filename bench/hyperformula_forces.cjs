// The forces table of tests/workbook/forces_fixture.h in HyperFormula, for comparing with
// bench_workbook_recalc's BM_ForcesTableEngine* figures in the same period. Not part of the
// build or of CI; HyperFormula is installed outside the repository (bench/README.md):
//   cd /work/scratch/hf && npm install hyperformula && node /path/to/bench/hyperformula_forces.cjs
// Prints, for 2,000 rows: build + first calculation (every result read), and recalculation
// after one input (U_Force) with every result read, as the median and the best of the runs.
'use strict';
const { createRequire } = require('module');
const { HyperFormula } = createRequire(process.cwd() + '/')('hyperformula');

const kFirstRow = 14;
const pressure = (i) => 20 + (i % 7);
const area = (i) => 10 + (i % 3);

// Sheet "Report": rows as forces_fixture's order 0 (intervals from the top down). The data
// book's Order, U_Force and U_Moment are named cells of a sheet "Data". `chooseBoth` keeps
// the fixture's formulas as they are (each row names both neighbours inside CHOOSE); without
// it only the branch of order 0 is written.
function sheets(n, chooseBoth) {
  const report = [];
  for (let r = 1; r < kFirstRow; ++r) report.push([]);
  report[kFirstRow - 2][6] = 'Shear';
  for (let i = 0; i < n; ++i) {
    const r = kFirstRow + i;
    const interval = n - 1 - i;
    const s = String(r);
    const up = String(r - 1);
    const dn = String(r + 1);
    const g = `F${s}+IF(ISTEXT(G${up}),0,G${up})`;
    const h = `F${s}*(C${s}+B${s})/2+H${up}`;
    report.push([
      null,
      interval * 10,
      interval * 10 + 10,
      pressure(interval),
      area(interval),
      `=D${s}*E${s}*U_Force`,
      chooseBoth ? `=CHOOSE(Order+1,${g},F${s}+G${dn})` : `=${g}`,
      chooseBoth ? `=CHOOSE(Order+1,${h},F${s}*(C${s}+B${s})/2+H${dn})` : `=${h}`,
      `=(H${s}-G${s}*B${s})*U_Moment`,
    ]);
  }
  return { Data: [[null, 0], [null, 1], [null, 1]], Report: report };
}

const names = [
  { name: 'Order', expression: '=Data!$B$1' },
  { name: 'U_Force', expression: '=Data!$B$2' },
  { name: 'U_Moment', expression: '=Data!$B$3' },
];

function build(n, chooseBoth) {
  return HyperFormula.buildFromSheets(sheets(n, chooseBoth), { licenseKey: 'gpl-v3' }, names);
}

// Reads every result; returns their sum and the first value that is not a number.
function readAll(hf, n) {
  const sheet = hf.getSheetId('Report');
  let sum = 0;
  let bad = null;
  for (let r = kFirstRow; r < kFirstRow + n; ++r)
    for (let c = 6; c <= 9; ++c) {
      const v = hf.getCellValue({ sheet, row: r - 1, col: c - 1 });
      if (typeof v === 'number') sum += v;
      else if (bad === null) bad = v;
    }
  return { sum, bad };
}

// The sum of every result of the table in plain arithmetic, to check HyperFormula's.
function expectedSum(n, uForce) {
  let shear = 0;
  let moment = 0;
  let sum = 0;
  for (let i = 0; i < n; ++i) {
    const interval = n - 1 - i;
    const b = interval * 10;
    const c = b + 10;
    const f = pressure(interval) * area(interval) * uForce;
    shear += f;
    moment += (f * (c + b)) / 2;
    sum += f + shear + moment + (moment - shear * b);
  }
  return sum;
}

const stats = (ts) => {
  const s = [...ts].sort((a, b) => a - b);
  return { median: s[Math.floor(s.length / 2)], best: s[0] };
};
const ms = (t) => `${t.toFixed(2)} ms`;

function run(n, chooseBoth, reps) {
  const label = chooseBoth ? "fixture's formulas (CHOOSE of both neighbours)" : 'order-0 branch only';
  const builds = [];
  let hf = null;
  let check = null;
  for (let k = 0; k < reps; ++k) {
    if (hf) hf.destroy();
    const t0 = process.hrtime.bigint();
    hf = build(n, chooseBoth);
    check = readAll(hf, n);
    builds.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const data = hf.getSheetId('Data');
  const recalcs = [];
  let u = 1;
  for (let k = 0; k < reps * 5; ++k) {
    u = u === 1 ? 2 : 1;
    const t0 = process.hrtime.bigint();
    hf.setCellContents({ sheet: data, row: 1, col: 1 }, [[u]]);
    check = readAll(hf, n);
    recalcs.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const want = expectedSum(n, u);
  const ok = check.bad === null && Math.abs(check.sum - want) <= 1e-9 * Math.abs(want);
  const b = stats(builds);
  const r = stats(recalcs);
  console.log(`${n} rows, ${label}:`);
  console.log(`  build + first calculation: median ${ms(b.median)}, best ${ms(b.best)}`);
  console.log(`  after one input:           median ${ms(r.median)}, best ${ms(r.best)}`);
  console.log(
    `  results: ${ok ? 'as the plain loop' : `NOT as the plain loop (${check.bad ?? check.sum})`}`,
  );
  hf.destroy();
}

const n = Number(process.argv[2] || 2000);
const reps = Number(process.argv[3] || 15);
console.log(`HyperFormula ${HyperFormula.version}, Node ${process.version}`);
run(n, true, reps);
run(n, false, reps);
