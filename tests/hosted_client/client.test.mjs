// The hosted service's public JavaScript client, pointed at a brontel-server of its own through its emulator settings.
// Run by CTest, which names the server in BRONTEL_SERVER.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, describe, it } from 'node:test';

import { initializeApp } from 'firebase/app';
import {
  connectAuthEmulator,
  createUserWithEmailAndPassword,
  getAuth,
  signInAnonymously,
  signInWithEmailAndPassword,
  signOut,
  updatePassword,
} from 'firebase/auth';
import {
  arrayUnion,
  collection,
  connectFirestoreEmulator,
  deleteDoc,
  deleteField,
  doc,
  getDoc,
  getDocs,
  getFirestore,
  increment,
  limit,
  orderBy,
  query,
  runTransaction,
  serverTimestamp,
  setDoc,
  setLogLevel,
  Timestamp,
  updateDoc,
  where,
  writeBatch,
} from 'firebase/firestore/lite';
import { connectFunctionsEmulator, getFunctions, httpsCallable } from 'firebase/functions';

const kHour = 3600;

// Refusals are expected here, and the client would log each.
setLogLevel('silent');

// The client decides by its own clock when a token is too old, so the test moves it along with the server's.
const realNow = Date.now;
let clockShift = 0;
Date.now = () => realNow() + clockShift * 1000;

async function startServer(folder, { port = 0, shift = 0 } = {}) {
  const server = spawn(process.env.BRONTEL_SERVER, ['--data', folder, '--listen', `127.0.0.1:${port}`], {
    env: shift ? { ...process.env, BRONTEL_TEST_CLOCK_SHIFT: String(shift) } : process.env,
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const exited = once(server, 'exit').then(([code]) => {
    throw new Error(`brontel-server ended with ${code} before it listened`);
  });
  const lines = createInterface({ input: server.stdout });
  const listening = (async () => {
    for await (const line of lines) {
      const found = /^listening on (http:\/\/\S+)$/.exec(line);
      if (found) return new URL(found[1]);
    }
    return exited;
  })();
  const url = await Promise.race([listening, exited]);
  return { process: server, port: Number(url.port) };
}

async function stopServer(server) {
  if (server.process.exitCode !== null) return;
  const exited = once(server.process, 'exit');
  server.process.kill('SIGTERM');
  await exited;
}

// The code of the error that the promise ends with.
async function codeOf(promise) {
  try {
    await promise;
  } catch (error) {
    return error.code;
  }
  return 'no error';
}

describe('the hosted service\'s JavaScript client against brontel-server', () => {
  let folder;
  let server;
  let auth;
  let db;
  let functions;
  let anonymousId;

  const profiles = () => collection(db, 'User-Profiles');
  const ids = (snapshot) => snapshot.docs.map((document) => document.id);
  const call = async (name, data) => {
    const { data: result } = await httpsCallable(functions, name)(data);
    return typeof result === 'string' ? JSON.parse(result) : result;
  };

  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'brontel-client-'));
    server = await startServer(folder);
    const app = initializeApp({ apiKey: 'any-key', projectId: 'brontel', appId: 'brontel-test' });
    auth = getAuth(app);
    connectAuthEmulator(auth, `http://127.0.0.1:${server.port}`, { disableWarnings: true });
    db = getFirestore(app);
    connectFirestoreEmulator(db, '127.0.0.1', server.port);
    functions = getFunctions(app, 'us-central1');
    connectFunctionsEmulator(functions, '127.0.0.1', server.port);
  });

  after(async () => {
    if (server) await stopServer(server);
    if (folder) await rm(folder, { recursive: true, force: true });
  });

  it('signs in anonymously and keeps its own document', async () => {
    const { user } = await signInAnonymously(auth);
    anonymousId = user.uid;
    const token = await user.getIdTokenResult();
    assert.equal(token.signInProvider, 'anonymous');
    assert.equal(token.claims.user_id, user.uid);
    const own = doc(db, 'Users', user.uid);
    await setDoc(own, { Name: 'anon', Elo: 1200 });
    assert.deepEqual((await getDoc(own)).data(), { Name: 'anon', Elo: 1200 });
    await signOut(auth);
  });

  it('signs up and in by e-mail, and refuses a wrong password', async () => {
    const { user } = await createUserWithEmailAndPassword(auth, 'Ann@Example.org', 'first-secret');
    assert.equal(user.email, 'ann@example.org');
    await signOut(auth);
    assert.equal(await codeOf(signInWithEmailAndPassword(auth, 'ann@example.org', 'wrong')), 'auth/wrong-password');
    assert.equal(await codeOf(signInWithEmailAndPassword(auth, 'nobody@example.org', 'x')), 'auth/user-not-found');
    const { user: again } = await signInWithEmailAndPassword(auth, 'ann@example.org', 'first-secret');
    assert.equal(again.uid, user.uid);

    const token = await again.getIdTokenResult();
    assert.equal(token.signInProvider, 'password');
    assert.equal(token.claims.email, 'ann@example.org');
    assert.equal(token.claims.email_verified, false);
    assert.deepEqual(token.claims.firebase.identities, { email: ['ann@example.org'] });
    assert.equal(new Date(token.expirationTime) - new Date(token.issuedAtTime), kHour * 1000);
    assert.ok(Math.abs(new Date(token.authTime) - Date.now()) < 60_000);
  });

  it('reads, writes, merges nested maps, deletes fields and documents, and commits a batch', async () => {
    const own = doc(db, 'Users', auth.currentUser.uid);
    const when = Timestamp.fromMillis(Date.UTC(2026, 0, 31, 12, 0, 0, 250));
    await setDoc(own, { Name: 'Ann', Gold: 5, When: when, Deck: [1, 2, { Troop: 3 }], Stats: { Wins: 1, Losses: 2 } });
    await updateDoc(own, { 'Stats.Wins': 2, 'Stats.Streak': { Best: 4 }, Gold: deleteField() });
    await setDoc(own, { Stats: { Losses: 3 } }, { merge: true });
    const read = (await getDoc(own)).data();
    assert.deepEqual(read.Stats, { Wins: 2, Losses: 3, Streak: { Best: 4 } });
    assert.equal('Gold' in read, false);
    assert.ok(read.When.isEqual(when));
    assert.deepEqual(read.Deck, [1, 2, { Troop: 3 }]);

    const batch = writeBatch(db);
    batch.set(doc(db, 'Users', auth.currentUser.uid, 'Saves', 'one'), { Slot: 1 });
    batch.set(doc(db, 'Users', auth.currentUser.uid, 'Saves', 'two'), { Slot: 2 });
    batch.update(own, { Name: 'Ann B.' });
    await batch.commit();
    assert.equal((await getDoc(own)).get('Name'), 'Ann B.');
    assert.deepEqual(ids(await getDocs(collection(own, 'Saves'))), ['one', 'two']);

    await deleteDoc(doc(db, 'Users', auth.currentUser.uid, 'Saves', 'one'));
    assert.equal((await getDoc(doc(db, 'Users', auth.currentUser.uid, 'Saves', 'one'))).exists(), false);
    assert.equal(await codeOf(updateDoc(doc(db, 'Users', auth.currentUser.uid, 'Saves', 'one'), { Slot: 3 })),
      'not-found');
  });

  it('queries in order of name, of Elo with ties by name, and by a range of Elo', async () => {
    // Far above the rivals that a new server starts with.
    const base = 1_000_000;
    const batch = writeBatch(db);
    for (const [id, elo] of [['p-c', 30], ['p-a', 20], ['p-d', 20], ['p-b', 10]])
      batch.set(doc(profiles(), id), { Elo: base + elo, LastEloUpdate: Timestamp.fromMillis(Date.UTC(2026, 0, elo)) });
    await batch.commit();

    const all = ids(await getDocs(profiles()));
    assert.deepEqual(all, [...all].sort());
    assert.deepEqual(all.filter((id) => id.startsWith('p-')), ['p-a', 'p-b', 'p-c', 'p-d']);
    assert.deepEqual(ids(await getDocs(query(profiles(), orderBy('Elo', 'desc'), limit(3)))), ['p-c', 'p-d', 'p-a']);
    const band = query(profiles(), where('Elo', '>=', base + 15), where('Elo', '<=', base + 40), orderBy('Elo'), limit(2));
    assert.deepEqual(ids(await getDocs(band)), ['p-a', 'p-d']);
    // Ordered by both fields, as the client orders by each that it compares.
    const earlier = query(profiles(), where('LastEloUpdate', '<', Timestamp.fromMillis(Date.UTC(2026, 0, 25))),
      where('Elo', '>', base));
    assert.deepEqual(ids(await getDocs(earlier)), ['p-b', 'p-a', 'p-d']);
    assert.deepEqual(ids(await getDocs(query(profiles(), where('Elo', '==', base + 10)))), ['p-b']);
  });

  it('finds recorded matches by their player', async () => {
    const matches = collection(db, 'Actions-Battle', '1250', 'list');
    await setDoc(doc(matches, 'm-1'), { UserId: auth.currentUser.uid, Elo: 1250 });
    await setDoc(doc(matches, 'm-2'), { UserId: 'someone-else', Elo: 1250 });
    const own = await getDocs(query(matches, where('UserId', '==', auth.currentUser.uid)));
    assert.deepEqual(ids(own), ['m-1']);
  });

  it('refuses another user\'s document', async () => {
    assert.equal(await codeOf(getDoc(doc(db, 'Users', anonymousId))), 'permission-denied');
    assert.equal(await codeOf(setDoc(doc(db, 'Users', anonymousId), { Name: 'mine' })), 'permission-denied');
  });

  it('refuses transforms and transactions at once, as final', async () => {
    const own = doc(db, 'Users', auth.currentUser.uid);
    for (const transform of [serverTimestamp(), increment(1), arrayUnion(3)])
      assert.equal(await codeOf(updateDoc(own, { Changed: transform })), 'unimplemented');
    let attempts = 0;
    const transaction = runTransaction(db, async (work) => {
      ++attempts;
      const read = await work.get(own);
      work.update(own, { Name: `${read.get('Name')}!` });
    });
    assert.equal(await codeOf(transaction), 'unimplemented');
    assert.equal(attempts, 1);
    assert.equal((await getDoc(own)).get('Name'), 'Ann B.');
  });

  it('calls each function that the game uses', async () => {
    const key = auth.currentUser.uid;
    const season = await call('arena-get', null);
    assert.ok(season.season >= 1 && season.seconds > 0);
    // The matches recorded above are excepted, so that the nearest recorded players are the seeded rivals.
    const excepts = [auth.currentUser.uid, 'someone-else'];
    const opponent = await call('zarovuvod-findopponent', { elo: 1200, delta: 1, winStreak: 0, excepts });
    assert.match(opponent.UserId, /^rival-/);

    assert.deepEqual(await call('syncdate-pushseconds', { key, ids: [1], values: [60] }), [{ id: 1, seconds: 60 }]);
    assert.equal((await call('syncdate-pushdays', { key, ids: [2], values: [1] }))[0].id, 2);
    assert.ok((await call('syncdate-pushweek', { key, id: 3, week: 1 })).seconds > 0);
    assert.ok((await call('syncdate-pushmonth', { key, id: 4, month: 1 })).seconds > 0);
    assert.ok(Math.abs((await call('syncdate-get', { key, id: 1 })).seconds - 60) < 30);
    assert.deepEqual(Object.keys(await call('syncdate-gets', { key })).sort(), ['1', '2', '3', '4']);
    await call('syncdate-delete', { key });
    assert.deepEqual(await call('syncdate-gets', { key }), {});
    assert.equal(await codeOf(call('syncdate-gets', { key: anonymousId })), 'functions/permission-denied');

    assert.deepEqual(await call('apple-getrefreshtoken', { code: 'x' }), { result: 1 });
    assert.deepEqual(await call('apple-revoketoken', { token: 'x' }), { result: 1 });
  });

  it('refreshes its token when forced and when an hour has passed', async () => {
    const user = auth.currentUser;
    const earlier = await user.getIdTokenResult();
    const first = earlier.token;
    // Token times are whole seconds, so a refresh within the same second could not be told apart.
    await new Promise((resolve) => setTimeout(resolve, 1100));
    const { token: forced, issuedAtTime } = await user.getIdTokenResult(true);
    assert.ok(Date.parse(issuedAtTime) > Date.parse(earlier.issuedAtTime),
      `issued at ${issuedAtTime}, not after ${earlier.issuedAtTime}`);
    const accepted = await fetch(
      `http://127.0.0.1:${server.port}/v1/projects/brontel/databases/(default)/documents/Users/${user.uid}`,
      { headers: { Authorization: `Bearer ${forced}` } });
    assert.equal(accepted.status, 200);
    assert.equal((await getDoc(doc(db, 'Users', user.uid))).get('Name'), 'Ann B.');

    await stopServer(server);
    server = await startServer(folder, { port: server.port, shift: 2 * kHour });
    clockShift = 2 * kHour;
    const stale = await fetch(
      `http://127.0.0.1:${server.port}/v1/projects/brontel/databases/(default)/documents/Users/${user.uid}`,
      { headers: { Authorization: `Bearer ${first}` } });
    assert.equal(stale.status, 401);
    assert.equal((await getDoc(doc(db, 'Users', user.uid))).get('Name'), 'Ann B.');
    const renewed = await user.getIdTokenResult();
    assert.notEqual(renewed.token, forced);
    assert.ok(new Date(renewed.issuedAtTime) - new Date(renewed.authTime) >= 2 * kHour * 1000 - 60_000);
  });

  it('changes the password, keeping the session and refusing the old one', async () => {
    const user = auth.currentUser;
    await updatePassword(user, 'second-secret');
    assert.equal((await getDoc(doc(db, 'Users', user.uid))).get('Name'), 'Ann B.');
    await signOut(auth);
    assert.equal(await codeOf(signInWithEmailAndPassword(auth, 'ann@example.org', 'first-secret')),
      'auth/wrong-password');
    const { user: again } = await signInWithEmailAndPassword(auth, 'ann@example.org', 'second-secret');
    assert.equal(again.uid, user.uid);
  });
});
