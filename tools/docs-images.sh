#!/usr/bin/env bash
# Remakes docs/img/: the windows of the road of one purchase (docs/road.md), each as the road
# opens it, on a fresh demo folder walked with the road's own scripts between the pictures.
# Needs a build: BUILD names its folder (build-test by default, then build).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build="${BUILD:-}"
if [ -z "$build" ]; then
  for b in build-test build; do [ -x "$b/host/orvex-host" ] && { build=$b; break; }; done
fi
host="$src/$build/host/orvex-host"
[ -x "$host" ] || { echo "no orvex-host built (set BUILD)" >&2; exit 2; }
export ORVEX_MODULE_DIR="$src/$build/modules" QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
"$host" init "$data" >/dev/null
out="$src/docs/img"
mkdir -p "$out"
rm -f "$out"/*.png

# shot NAME MODULE ARGS...: opens the window and keeps its first picture (the page it opens on)
# as docs/img/NAME.png; the steps in $before are taken first.
before=""
shot() {
  local name=$1 module=$2
  shift 2
  rm -rf "$work/shots"
  printf '%s\nscreenshot %s\n' "$before" "$work/shots" | "$host" run "$data" "$module" "$@" --script - >/dev/null 2>&1
  cp "$(ls "$work"/shots/01-*.png | head -1)" "$out/$name.png"
  before=""
}
walk() { "$host" run "$data" cattlebill "$@" >/dev/null; }
roads=modules/tests/scripts

shot 01-ordem cattlebill --window TF_OrdemCompraDetalhe --window-arg 1001
walk --window TF_OrdemCompraDetalhe --script purchase/orders/tests/scripts/EditaOrdem1001.script
walk --window TF_OrdemCompraDetalhe --window-arg 1001 --script $roads/FechaOrdem1001.script
shot 02-recebimento host --window TF_RecebimentoGado
lote=$("$host" recebe "$data" 1001 --placa QRS5T67 --conferente "Ana Paula" --nota 4711 --valor 234750 --icms 12 |
  sed -n 's/.*, lot \([0-9]*\),.*/\1/p')
shot 03-lote cattlebill --window TF_OrdemCompraDetalheFaturamento --window-arg 1001
walk --window TF_OrdemCompraDetalheFaturamento --window-arg 1001 --script $roads/PesagemERomaneioOrdem1001.script
"$host" sql "$data" "BEGIN ORVEX_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM($lote, 1); END;"
walk --window TF_OrdemCompraDetalheFaturamento --window-arg 1001 --script $roads/LiberaLote1001.script
shot 04-faturamento cattlebill Ex_F_Faturamento --modal
walk Ex_F_Faturamento --modal --script $roads/NovoAcertoOrdem1001.script
walk Ex_F_Faturamento --modal --script $roads/EncerraAcerto1001.script
shot 05-titulos-pagar cattlebill --window TF_Titulo_Pagar
walk --window TF_Titulo_Pagar --script $roads/TitulosAcerto1001.script
walk --window TF_Titulo_Pagar --script $roads/ModalidadeAcerto1001.script
# the road's title, listed for a run on its due day
due=$("$host" sql "$data" "SELECT TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 1001 AND F.ID_ACERTO = A.ID_ACERTO AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR" | sed -n 2p)
before="set edtData $due
click B_Pesquisa"
shot 06-lote-pagamento host --window TF_LotePagamentoEletronico
shot 07-aprovacao host --window TF_AprovacaoTituloReceber
ls "$out"
