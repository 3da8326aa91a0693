#!/bin/sh
# cluster.sh start|stop BINDIR DIR [SOCKETDIR]: a private PostgreSQL cluster in DIR, reachable only
# through the Unix socket in SOCKETDIR (default DIR/socket; a deep DIR overruns the 107 bytes a
# socket path may have). As root the server runs as an unprivileged account, which the server
# insists on.
set -eu
action="$1" bin="$2" dir="$3" socket="${4:-$3/socket}"
as=""
if [ "$(id -u)" = 0 ]; then
  account=postgres
  getent passwd "$account" >/dev/null || account=nobody
  as="runuser -u $account --"
fi

stop() {
  if [ -f "$dir/data/postmaster.pid" ]; then
    $as "$bin/pg_ctl" -D "$dir/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
}

case "$action" in
  start)
    stop  # a cluster left by a run that was killed
    rm -rf "$dir" "$socket"
    mkdir -p "$dir"
    # private: another account must not put its own socket there first
    mkdir -m 700 "$socket"
    [ -z "$as" ] || chown -R "$account" "$dir" "$socket"
    $as "$bin/initdb" -D "$dir/data" -U orvex --auth=trust -E UTF8 --locale=C >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    # the tests make their own test data: durability buys nothing here
    $as "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$socket' -c fsync=off -c max_connections=60" \
      start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    ;;
  stop)
    stop
    rm -rf "$dir" "$socket"
    ;;
  *)
    echo "usage: cluster.sh start|stop BINDIR DIR [SOCKETDIR]" >&2
    exit 2
    ;;
esac
