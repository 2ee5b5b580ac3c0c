#!/usr/bin/env bash
# The balance report on a batch cluster, tried on this machine: brings up a one-node Slurm cluster
# from Debian's packages (munged, slurmctld and slurmd, each with its own key, ports, state and
# spool folders under a fresh temporary folder), submits a small report as 4 shards with
# `scripts/report.sh DIR --slurm --shards 4`, waits for the merge job, and checks that the merged
# report (games.csv, index.html and the plots) is the one the same report played on one machine
# gives, byte for byte. The daemons run in a network namespace of their own that holds only the
# loopback device, so nothing they open is reachable from another machine or meets another
# program's ports; the script stops them and removes the folder when it ends, well or not.
#   scripts/test-slurm.sh            (as root, or through sudo)
# SLURM_TEST_GAMES (default 40) and SLURM_TEST_SEED (default 11) set the report; SLURM_TEST_KEEP=1
# keeps the folder (the daemons' logs, both reports) for a look.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${SLURM_TEST_GAMES:-40}
seed=${SLURM_TEST_SEED:-11}
shards=4

if [ -z "${FC_SLURM_INSIDE:-}" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=SLURM_TEST_GAMES,SLURM_TEST_SEED,SLURM_TEST_KEEP,PATH "$0" "$@"
  fi
  scripts/setup.sh slurm-wlm munge python3-matplotlib >/dev/null
  scripts/build.sh >/dev/null
  exec unshare --net env FC_SLURM_INSIDE=1 "$0" "$@"
fi

ip link set lo up
# The daemons look for an address that is not a loopback one before they listen (glibc's
# AI_ADDRCONFIG); one on the loopback device of this namespace is enough and leads nowhere.
ip addr add 10.255.0.1/32 dev lo
host=$(hostname -s)
work=$(mktemp -d /tmp/fc-slurm.XXXXXX)
chmod 755 "$work"
mkdir -p "$work"/{munge,state,spool,log}
chmod 700 "$work/munge"
export SLURM_CONF="$work/slurm.conf"
ids=()

say() { echo "test-slurm: $*"; }

stop() {   # ends what this script started, by the process ids it recorded
  local status=$?
  [ ${#ids[@]} -gt 0 ] && scancel "${ids[@]}" 2>/dev/null || true
  for name in slurmd slurmctld munged; do
    local file="$work/log/$name.pid"
    [ "$name" = munged ] && file="$work/munge/munged.pid"
    [ -s "$file" ] || continue
    local pid
    pid=$(cat "$file")
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  if [ "$status" -ne 0 ]; then
    for log in "$work"/log/*.log "$work"/munge/munged.log "$work"/report/merge.out "$work"/report/shards/*.out; do
      [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
    done
  fi
  if [ -n "${SLURM_TEST_KEEP:-}" ]; then say "kept $work"; else rm -rf "$work"; fi
  exit "$status"
}
trap stop EXIT

mungekey --create --keyfile="$work/munge/munge.key"
munged --force --key-file="$work/munge/munge.key" --socket="$work/munge/munge.socket" \
  --pid-file="$work/munge/munged.pid" --log-file="$work/munge/munged.log" --seed-file="$work/munge/munged.seed"

cat >"$SLURM_CONF" <<EOF
ClusterName=fctest
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
SlurmctldPort=16817
SlurmdPort=16818
AuthType=auth/munge
AuthInfo=socket=$work/munge/munge.socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/log/slurmctld.pid
SlurmdPidFile=$work/log/slurmd.pid
SlurmctldLogFile=$work/log/slurmctld.log
SlurmdLogFile=$work/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SchedulerType=sched/backfill
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
MpiDefault=none
ReturnToService=2
MailProg=/bin/true
MinJobAge=600
NodeName=$host NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=test Nodes=$host Default=YES MaxTime=INFINITE State=UP
EOF

slurmctld -c
slurmd
up() { timeout 5 sinfo -h -o %T 2>/dev/null | grep -qE '^(idle|mixed|allocated)'; }
for _ in $(seq 100); do
  up && break
  for name in slurmctld slurmd; do
    kill -0 "$(cat "$work/log/$name.pid" 2>/dev/null || echo 0)" 2>/dev/null || { say "$name has stopped"; exit 1; }
  done
  sleep 0.2
done
up || { say "the node never came up: $(timeout 5 sinfo -h 2>&1)"; exit 1; }
say "one-node cluster up: node $host ($(nproc) CPUs), $(sinfo -V)"

start=$(date +%s)
out=$(REPORT_CPUS=1 scripts/report.sh "$work/report" --slurm --shards "$shards" --games "$games" --seed "$seed")
echo "$out"
array=$(sed -n 's/.*job array \([0-9]*\).*/\1/p' <<<"$out")
merge=$(sed -n 's/.*merge: job \([0-9]*\).*/\1/p' <<<"$out")
[ -n "$array" ] && [ -n "$merge" ] || { say "no job ids printed"; exit 1; }
ids=("$array" "$merge")

python=python3
python3 -c 'import matplotlib' 2>/dev/null || python=/usr/bin/python3
while squeue -h -j "$array,$merge" 2>/dev/null | grep -q .; do
  [ $(($(date +%s) - start)) -lt 600 ] || { say "the jobs did not end within 10 minutes"; squeue; exit 1; }
  python3 scripts/report.py --progress "$work"/report/shards/[0-9]* | sed 's/^/  /'
  sleep 2
done
state=$(scontrol show job "$merge" | grep -o 'JobState=[A-Z_]*' || true)
ids=()
[ "$state" = JobState=COMPLETED ] || { say "the merge job ended as ${state:-unknown}"; exit 1; }
say "shards and merge done in $(($(date +%s) - start)) s"

"$python" scripts/report.py "$work/one" --games "$games" --seed "$seed" 2>/dev/null
for f in games.csv index.html win_by_main.png win_by_enemy.png win_by_skill.png battle_length.png damage_by_types.png; do
  cmp "$work/one/$f" "$work/report/$f" || { say "$f of the 4-shard report differs from the one-machine report"; exit 1; }
done
rows=$(($(wc -l <"$work/one/games.csv") - 1))
say "the $shards-shard Slurm report equals the one-machine report: $rows games," \
  "games.csv $(sha256sum "$work/report/games.csv" | cut -c1-16) on both, index.html and 5 plots the same"
