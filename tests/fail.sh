# What every shell test shares: fail says what went wrong on standard error
# and ends the test with exit status 1; a command that fails under set -e
# says where. The exit status is the test's result. Source it.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
trap 'echo "FAIL: $(basename "$0") line $LINENO: $BASH_COMMAND" >&2' ERR
