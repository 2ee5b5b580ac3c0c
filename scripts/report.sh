#!/usr/bin/env bash
# The balance report: builds the game, installs the plotting library when missing, and plays
# scripts/report.py's games on all cores. Arguments go to report.py:
#   scripts/report.sh DIR [--games N] [--seed S]
# On a Slurm cluster (run from a login node, the repository on a filesystem the nodes share):
#   scripts/report.sh DIR --slurm [--shards N] [--games N] [--seed S]
# submits a job array of N shards (default 4) and a merge job that starts when every shard has
# ended well, and prints the job ids and where the report will be. REPORT_CPUS sets the cores of a
# shard (default 4), REPORT_SBATCH adds options to both submissions ("--partition=short --time=2:00:00").
set -euo pipefail
cd "$(dirname "$0")/.."
slurm=0
shards=""
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --slurm) slurm=1 ;;
    --shards) shards=${2:?--shards takes a number}; shift ;;
    --shards=*) shards=${1#--shards=} ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ "$slurm" = 0 ]; then
  [ -z "$shards" ] || { echo "report.sh: --shards goes with --slurm" >&2; exit 2; }
  scripts/setup.sh python3-matplotlib >/dev/null
  scripts/build.sh >/dev/null
  python3 -c 'import matplotlib' 2>/dev/null || PYTHON=/usr/bin/python3
  exec "${PYTHON:-python3}" scripts/report.py "${args[@]}"
fi

shards=${shards:-4}
[[ $shards =~ ^[1-9][0-9]*$ ]] || { echo "report.sh: --shards must be a whole number from 1" >&2; exit 2; }
[ ${#args[@]} -gt 0 ] && [[ ${args[0]} != -* ]] || { echo "report.sh: DIR comes first" >&2; exit 2; }
command -v sbatch >/dev/null || { echo "report.sh: --slurm needs sbatch (a Slurm client) on this machine" >&2; exit 2; }
cpus=${REPORT_CPUS:-4}
[[ $cpus =~ ^[1-9][0-9]*$ ]] || { echo "report.sh: REPORT_CPUS must be a whole number from 1" >&2; exit 2; }
# The nodes run what this machine built: the build and the repository must be on the shared filesystem.
scripts/build.sh >/dev/null
repo=$(pwd -P)
mkdir -p "${args[0]}"
dir=$(cd "${args[0]}" && pwd -P)
rest=("${args[@]:1}")
mkdir -p "$dir/shards"
quoted=$(printf ' %q' "${rest[@]}")
[ ${#rest[@]} -gt 0 ] || quoted=""
# The scripts stay beside the report, so a failed shard can be submitted again on its own
# (sbatch --array=K "$dir/shard.sbatch") before the merge is.
cat >"$dir/shard.sbatch" <<EOF
#!/usr/bin/env bash
#SBATCH --job-name=fc-report
#SBATCH --cpus-per-task=$cpus
#SBATCH --output=$dir/shards/slurm-%a.out
set -euo pipefail
cd $(printf %q "$repo")
k=\${SLURM_ARRAY_TASK_ID:?run as a job array}
exec python3 scripts/report.py $(printf %q "$dir")/shards/\$k --shard \$k/$shards$quoted --jobs \${SLURM_CPUS_PER_TASK:-$cpus}
EOF
cat >"$dir/merge.sbatch" <<EOF
#!/usr/bin/env bash
#SBATCH --job-name=fc-report-merge
#SBATCH --cpus-per-task=1
#SBATCH --output=$dir/merge.out
set -euo pipefail
cd $(printf %q "$repo")
python=python3
python3 -c 'import matplotlib' 2>/dev/null || python=/usr/bin/python3
exec "\$python" scripts/report.py --merge $(printf %q "$dir") $(for k in $(seq 1 "$shards"); do printf ' %q' "$dir/shards/$k"; done)
EOF
# shellcheck disable=SC2086  # REPORT_SBATCH is a list of options
array=$(sbatch --parsable ${REPORT_SBATCH:-} --array="1-$shards" "$dir/shard.sbatch")
array=${array%%;*}
# shellcheck disable=SC2086
merge=$(sbatch --parsable ${REPORT_SBATCH:-} --dependency="afterok:$array" --kill-on-invalid-dep=yes "$dir/merge.sbatch")
merge=${merge%%;*}
echo "report.sh: shards: job array $array ($shards tasks, $cpus cores each), merge: job $merge (after every shard ends well)"
echo "report.sh: progress: python3 scripts/report.py --progress $dir/shards/* [--wait 10]"
echo "report.sh: the report will be $dir/index.html (the merge's log: $dir/merge.out)"
