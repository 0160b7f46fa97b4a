# Sourced by the digest scripts. compare_digests <digest script> <old program> <new program>
# [arguments...] prints the digest of each program's runs (the arguments follow the program),
# shows where they differ and fails when they do.
compare_digests() {
  local script=$1 old_program=$2 new_program=$3
  shift 3
  local old new
  old=$(mktemp)
  new=$(mktemp)
  trap "rm -f '$old' '$new'" EXIT
  "$script" "$old_program" "$@" >"$old"
  "$script" "$new_program" "$@" >"$new"
  if diff -u "$old" "$new"; then
    echo "Same bytes: $(grep -vc '^==' "$new") files and outputs agree."
  else
    echo "The two programs wrote different bytes." >&2
    return 1
  fi
}
