<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Fretly</name>
    <message>
        <source>NoAudioDevice</source>
        <translation>Nenhuma entrada de áudio</translation>
    </message>
    <message>
        <source>NoAudioDeviceMessage</source>
        <translation>O Fretly precisa de um microfone ou de uma entrada de linha para ouvir seu violão, mas não encontrou nenhum. Conecte um dispositivo de entrada, verifique se o servidor de som está rodando e abra o Fretly de novo.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>String %@</source>
        <translation>Corda %@</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Corda %1: %2</translation>
    </message>
    <message>
        <source>The tuner failed (%1) and starts again.</source>
        <translation>O afinador falhou (%1) e recomeça.</translation>
    </message>
    <message>
        <source>The tuner failed again (%1) and stopped.</source>
        <translation>O afinador falhou de novo (%1) e parou.</translation>
    </message>
    <message>
        <source>Note %1: %2</source>
        <translation>Nota %1: %2</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 cents</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>afinada</translation>
    </message>
    <message>
        <source>no clear tone</source>
        <translation>nenhum tom claro</translation>
    </message>
    <message>
        <source>Demo guitar</source>
        <translation>Violão de demonstração</translation>
    </message>
    <message>
        <source>Full Screen Not Available</source>
        <translation>Tela cheia indisponível</translation>
    </message>
    <message>
        <source>FullScreenNotAvailableMessage</source>
        <translation>Esta tela não consegue desenhar com OpenGL, então o mostrador em tela cheia não pode ser exibido. A janela do afinador continua funcionando.</translation>
    </message>
    <message>
        <source>Tacho</source>
        <translation>Tacho</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Estroboscópio</translation>
    </message>
    <message>
        <source>Fine Scale (±50 Cents)</source>
        <translation>Escala fina (±50 cents)</translation>
    </message>
    <message>
        <source>Any Note (Chromatic)</source>
        <translation>Qualquer nota (cromático)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Set General Preferences</source>
        <translation>Preferências gerais</translation>
    </message>
    <message>
        <source>Set Advanced Preferences</source>
        <translation>Preferências avançadas</translation>
    </message>
    <message>
        <source>Set Update Preferences</source>
        <translation>Preferências de atualização</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>1 step up</source>
        <translation>1 semitom acima</translation>
    </message>
    <message>
        <source>1 step down</source>
        <translation>1 semitom abaixo</translation>
    </message>
    <message>
        <source>%1 steps up</source>
        <translation>%1 semitons acima</translation>
    </message>
    <message>
        <source>%1 steps down</source>
        <translation>%1 semitons abaixo</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Precisa</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássica</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Solfège</source>
        <translation>Solfejo</translation>
    </message>
    <message>
        <source>Note names:</source>
        <translation>Nomes das notas:</translation>
    </message>
    <message>
        <source>Letters (E A D G B E) or solfège (Mi La Re Sol Si Mi) for the notes of the strings</source>
        <translation>Letras (E A D G B E) ou solfejo (Mi La Re Sol Si Mi) para as notas das cordas</translation>
    </message>
    <message>
        <source>Semitones (±3)</source>
        <translation>Semitons (±3)</translation>
    </message>
    <message>
        <source>Fine (±50 cents)</source>
        <translation>Fina (±50 cents)</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Tuning</source>
        <translation>Excluir afinação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected tuning?</source>
        <translation>Tem certeza de que deseja excluir a afinação selecionada?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be deleted.</source>
        <translation>Não foi possível excluir a afinação “%@”.</translation>
    </message>
    <message>
        <source>Check that you may change the folder %@, then try again.</source>
        <translation>Verifique se você pode alterar a pasta %@ e tente de novo.</translation>
    </message>
    <message>
        <source>Could not connect to the update server.</source>
        <translation>Não foi possível conectar ao servidor de atualizações.</translation>
    </message>
    <message>
        <source>Make sure you can connect to the Internet, then try again.</source>
        <translation>Verifique sua conexão com a Internet e tente de novo.</translation>
    </message>
    <message>
        <source>New Tuning</source>
        <translation>Nova afinação</translation>
    </message>
    <message>
        <source>Edit Tuning</source>
        <translation>Editar afinação</translation>
    </message>
    <message>
        <source>No tuning name specified</source>
        <translation>Nenhum nome de afinação informado</translation>
    </message>
    <message>
        <source>Please select a proper name for your tuning.</source>
        <translation>Dê um nome à sua afinação.</translation>
    </message>
    <message>
        <source>There already exist a tuning '%@'</source>
        <translation>Já existe uma afinação “%@”</translation>
    </message>
    <message>
        <source>Please select another name for your tuning.</source>
        <translation>Escolha outro nome para sua afinação.</translation>
    </message>
    <message>
        <source>The name “%@” cannot be used for a tuning</source>
        <translation>O nome “%@” não pode ser usado para uma afinação</translation>
    </message>
    <message>
        <source>A tuning name must not contain “/” and must not be “.” or “..”.</source>
        <translation>Um nome de afinação não pode conter “/” nem ser “.” ou “..”.</translation>
    </message>
    <message>
        <source>The name “%@” is too long for a tuning</source>
        <translation>O nome “%@” é longo demais para uma afinação</translation>
    </message>
    <message>
        <source>A tuning is stored in a file named after it, and this name is longer than a file name may be. Please choose a shorter name.</source>
        <translation>Uma afinação é salva em um arquivo com o nome dela, e este nome é mais longo do que um nome de arquivo pode ser. Escolha um nome mais curto.</translation>
    </message>
    <message>
        <source>The tuning “%@” could not be saved.</source>
        <translation>Não foi possível salvar a afinação “%@”.</translation>
    </message>
    <message>
        <source>Fretly could not write to the folder %@. Check that it can be created and written to, then try again.</source>
        <translation>O Fretly não conseguiu gravar na pasta %@. Verifique se ela pode ser criada e alterada e tente de novo.</translation>
    </message>
    <message>
        <source>%1 cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>In tune</source>
        <translation>Afinada</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>A4 = %1 Hz</source>
        <translation>La4 = %1 Hz</translation>
    </message>
    <message>
        <source>cents</source>
        <translation>cents</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>A new version of %@ is available!</source>
        <translation>Uma nova versão do %@ está disponível!</translation>
    </message>
    <message>
        <source>Please click Download to get the new version of %@.</source>
        <translation>Clique em “Baixar” para obter a nova versão do %@.</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Baixar…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Não verificar mais</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Your Version of Fretly is up to date.</source>
        <translation>Sua versão do Fretly está atualizada.</translation>
    </message>
    <message>
        <source>There is no newer version downloadable.</source>
        <translation>Não há versão mais recente para baixar.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Não foi possível procurar atualizações.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %@.</source>
        <translation>O servidor de atualizações respondeu com o status HTTP %@.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>O servidor de atualizações não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The answer of the update server is too large for a release list.</source>
        <translation>A resposta do servidor de atualizações é grande demais para uma lista de versões.</translation>
    </message>
    <message>
        <source>The update server redirected the request too many times.</source>
        <translation>O servidor de atualizações redirecionou a solicitação vezes demais.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor de atualizações.</translation>
    </message>
    <message>
        <source>The connection to the update server was lost.</source>
        <translation>A conexão com o servidor de atualizações caiu.</translation>
    </message>
    <message>
        <source>The address of the update server is not a web address.</source>
        <translation>O endereço do servidor de atualizações não é um endereço web.</translation>
    </message>
    <message>
        <source>The connection to the update server failed.</source>
        <translation>A conexão com o servidor de atualizações falhou.</translation>
    </message>
    <message>
        <source>The update server sent an empty release list.</source>
        <translation>O servidor de atualizações enviou uma lista de versões vazia.</translation>
    </message>
    <message>
        <source>The release list from the update server could not be read.</source>
        <translation>Não foi possível ler a lista de versões do servidor de atualizações.</translation>
    </message>
    <message>
        <source>The release list from the update server names no version.</source>
        <translation>A lista de versões do servidor de atualizações não indica nenhuma versão.</translation>
    </message>
    <message>
        <source>Version: %@</source>
        <translation>Versão: %@</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Drop Re duplo</translation>
    </message>
    <message>
        <source>Drop B</source>
        <translation>Drop Si</translation>
    </message>
    <message>
        <source>Drop C</source>
        <translation>Drop Do</translation>
    </message>
    <message>
        <source>Drop D</source>
        <translation>Drop Re</translation>
    </message>
    <message>
        <source>E A D G B E - Standard</source>
        <translation>Mi La Re Sol Si Mi - Standard</translation>
    </message>
    <message>
        <source>Full step down</source>
        <translation>Um tom abaixo</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Meio tom abaixo</translation>
    </message>
    <message>
        <source>Open A</source>
        <translation>Open La</translation>
    </message>
    <message>
        <source>Open C</source>
        <translation>Open Do</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Open Re</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Open Mi</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Open Sol</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>La1</translation>
    </message>
    <message>
        <source>A#1</source>
        <translation>La#1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>Si1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>Do2</translation>
    </message>
    <message>
        <source>C#2</source>
        <translation>Do#2</translation>
    </message>
    <message>
        <source>D2</source>
        <translation>Re2</translation>
    </message>
    <message>
        <source>D#2</source>
        <translation>Re#2</translation>
    </message>
    <message>
        <source>E2</source>
        <translation>Mi2</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>Fa2</translation>
    </message>
    <message>
        <source>F#2</source>
        <translation>Fa#2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>Sol2</translation>
    </message>
    <message>
        <source>G#2</source>
        <translation>Sol#2</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>La2</translation>
    </message>
    <message>
        <source>A#2</source>
        <translation>La#2</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>Si2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>Do3</translation>
    </message>
    <message>
        <source>C#3</source>
        <translation>Do#3</translation>
    </message>
    <message>
        <source>D3</source>
        <translation>Re3</translation>
    </message>
    <message>
        <source>D#3</source>
        <translation>Re#3</translation>
    </message>
    <message>
        <source>E3</source>
        <translation>Mi3</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>Fa3</translation>
    </message>
    <message>
        <source>F#3</source>
        <translation>Fa#3</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>Sol3</translation>
    </message>
    <message>
        <source>G#3</source>
        <translation>Sol#3</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>La3</translation>
    </message>
    <message>
        <source>A#3</source>
        <translation>La#3</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>Si3</translation>
    </message>
    <message>
        <source>C4</source>
        <translation>Do4</translation>
    </message>
    <message>
        <source>C#4</source>
        <translation>Do#4</translation>
    </message>
    <message>
        <source>D4</source>
        <translation>Re4</translation>
    </message>
    <message>
        <source>D#4</source>
        <translation>Re#4</translation>
    </message>
    <message>
        <source>E4</source>
        <translation>Mi4</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>Fa4</translation>
    </message>
    <message>
        <source>F#4</source>
        <translation>Fa#4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>Sol4</translation>
    </message>
    <message>
        <source>G#4</source>
        <translation>Sol#4</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>La4</translation>
    </message>
    <message>
        <source>A#4</source>
        <translation>La#4</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>Si4</translation>
    </message>
    <message>
        <source>C5</source>
        <translation>Do5</translation>
    </message>
    <message>
        <source>C#5</source>
        <translation>Do#5</translation>
    </message>
    <message>
        <source>D5</source>
        <translation>Re5</translation>
    </message>
    <message>
        <source>D#5</source>
        <translation>Re#5</translation>
    </message>
    <message>
        <source>E5</source>
        <translation>Mi5</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>Fa5</translation>
    </message>
    <message>
        <source>F#5</source>
        <translation>Fa#5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>Sol5</translation>
    </message>
    <message>
        <source>G#5</source>
        <translation>Sol#5</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>La5</translation>
    </message>
    <message>
        <source>A#5</source>
        <translation>La#5</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>Si5</translation>
    </message>
    <message>
        <source>C6</source>
        <translation>Do6</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Fretly</source>
        <translation>Sobre o Fretly</translation>
    </message>
    <message>
        <source>A guitar tuner for the Linux desktop</source>
        <translation>Um afinador de violão para o desktop Linux</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Site do Fretly</translation>
    </message>
    <message>
        <source>Write to Support</source>
        <translation>Escrever para o suporte</translation>
    </message>
</context>
<context>
    <name>AmplitudesPanel</name>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Hold the picture while the input goes on</source>
        <translation>Congelar a imagem enquanto a entrada continua</translation>
    </message>
    <message>
        <source>Power spectrum from 50 Hz to 500 Hz; the marks show the open strings of the standard tuning</source>
        <translation>Espectro de potência de 50 Hz a 500 Hz; as marcas mostram as cordas soltas da afinação padrão</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Find the string being played automatically</source>
        <translation>Reconhecer automaticamente a corda tocada</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Afinação:</translation>
    </message>
    <message>
        <source>The tuning the strings are tuned to</source>
        <translation>A afinação em que as cordas são afinadas</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Record volume of the input device</source>
        <translation>Volume de gravação do dispositivo de entrada</translation>
    </message>
    <message>
        <source>&amp;Fretly</source>
        <translation>&amp;Fretly</translation>
    </message>
    <message>
        <source>&amp;Tuning</source>
        <translation>&amp;Afinação</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Depuração</translation>
    </message>
    <message>
        <source>About Fretly</source>
        <translation>Sobre o Fretly</translation>
    </message>
    <message>
        <source>Fretly Website</source>
        <translation>Site do Fretly</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Automatic String Selection</source>
        <translation>Seleção automática de corda</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Tune in Icon</source>
        <translation>Afinar no ícone</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>Corda 1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>Corda 2</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>Corda 3</translation>
    </message>
    <message>
        <source>String 4</source>
        <translation>Corda 4</translation>
    </message>
    <message>
        <source>String 5</source>
        <translation>Corda 5</translation>
    </message>
    <message>
        <source>String 6</source>
        <translation>Corda 6</translation>
    </message>
    <message>
        <source>Log level Off</source>
        <translation>Nível de log Desligado</translation>
    </message>
    <message>
        <source>Log level 1 - Messages</source>
        <translation>Nível de log 1 - Mensagens</translation>
    </message>
    <message>
        <source>Log level 2 - Errors</source>
        <translation>Nível de log 2 - Erros</translation>
    </message>
    <message>
        <source>Log level 5 - Devices</source>
        <translation>Nível de log 5 - Dispositivos</translation>
    </message>
    <message>
        <source>Log level 7 - Objects</source>
        <translation>Nível de log 7 - Objetos</translation>
    </message>
    <message>
        <source>Log level 9 - Measurements</source>
        <translation>Nível de log 9 - Medições</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Tuning:</source>
        <translation>Afinação:</translation>
    </message>
    <message>
        <source>The six target notes the tuner listens for</source>
        <translation>As seis notas-alvo que o afinador escuta</translation>
    </message>
    <message>
        <source>Detune:</source>
        <translation>Desafinar:</translation>
    </message>
    <message>
        <source>Reference pitch:</source>
        <translation>Diapasão:</translation>
    </message>
    <message>
        <source>The pitch of the A above middle C that all targets follow (440 Hz is concert pitch)</source>
        <translation>A altura do lá acima do dó central, que todas as notas-alvo seguem (440 Hz é o diapasão de concerto)</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch detection:</source>
        <translation>Detecção:</translation>
    </message>
    <message>
        <source>Precise is the most accurate; Classic is the original method, for comparing with older readings</source>
        <translation>“Precisa” é a mais exata; “Clássica” é o método original, para comparar com medições anteriores</translation>
    </message>
    <message>
        <source>Shift all six target notes by whole semitones</source>
        <translation>Deslocar as seis notas-alvo em semitons inteiros</translation>
    </message>
    <message>
        <source>Needle color:</source>
        <translation>Cor do ponteiro:</translation>
    </message>
    <message>
        <source>Color of the needle</source>
        <translation>Cor do ponteiro</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Color behind the needle</source>
        <translation>Cor atrás do ponteiro</translation>
    </message>
    <message>
        <source>Needle thickness:</source>
        <translation>Espessura do ponteiro:</translation>
    </message>
    <message>
        <source>Show extended view</source>
        <translation>Visão ampliada</translation>
    </message>
    <message>
        <source>Light a strip below the needle when the tone is off by more than the precision</source>
        <translation>Acender uma faixa sob o ponteiro quando o tom se desvia mais que a precisão</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisão:</translation>
    </message>
    <message>
        <source>How far off the tone may be, in semitones, before the extended view lights up</source>
        <translation>Quantos semitons o tom pode se desviar antes de a visão ampliada acender</translation>
    </message>
    <message>
        <source> semitones</source>
        <translation> semitons</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidade:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>How quiet a tone may be and still be measured</source>
        <translation>O quão baixo um tom pode ser e ainda ser medido</translation>
    </message>
    <message>
        <source>Overtone check:</source>
        <translation>Verificação de harmônicos:</translation>
    </message>
    <message>
        <source>Lenient</source>
        <translation>Tolerante</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Rigoroso</translation>
    </message>
    <message>
        <source>How strong a peak an octave up must be to count as an overtone of the lower note</source>
        <translation>Quão forte um pico uma oitava acima precisa ser para contar como harmônico da nota grave</translation>
    </message>
    <message>
        <source>Raise the sensitivity for quiet instruments; lower it when noise moves the needle.</source>
        <translation>Aumente a sensibilidade para instrumentos baixos; diminua quando o ruído mexer o ponteiro.</translation>
    </message>
    <message>
        <source>Revert to Defaults</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Set sensitivity and overtone check back to their defaults</source>
        <translation>Voltar a sensibilidade e a verificação de harmônicos aos valores padrão</translation>
    </message>
    <message>
        <source>Check for updates when Fretly starts</source>
        <translation>Procurar atualizações ao abrir o Fretly</translation>
    </message>
    <message>
        <source>Fretly asks its update server whether a newer release is available. Nothing else is sent.</source>
        <translation>O Fretly pergunta ao seu servidor se há uma versão mais recente. Nada mais é enviado.</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>The span of the needle's scale: three semitones either way, or fifty cents for the last cent</source>
        <translation>A extensão da escala do ponteiro: três semitons para cada lado, ou cinquenta cents para o último cent</translation>
    </message>
    <message>
        <source>Needle response:</source>
        <translation>Resposta do ponteiro:</translation>
    </message>
    <message>
        <source>How quickly the needle follows a new reading: fast, normal, or smooth and slow</source>
        <translation>A rapidez com que o ponteiro segue uma nova leitura: rápida, normal, ou suave e lenta</translation>
    </message>
</context>
<context>
    <name>TuningComposerPanel</name>
    <message>
        <source>Tuning</source>
        <translation>Afinação</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>6th string (lowest):</source>
        <translation>6ª corda (a mais grave):</translation>
    </message>
    <message>
        <source>5th string:</source>
        <translation>5ª corda:</translation>
    </message>
    <message>
        <source>4th string:</source>
        <translation>4ª corda:</translation>
    </message>
    <message>
        <source>3rd string:</source>
        <translation>3ª corda:</translation>
    </message>
    <message>
        <source>2nd string:</source>
        <translation>2ª corda:</translation>
    </message>
    <message>
        <source>1st string (highest):</source>
        <translation>1ª corda (a mais aguda):</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Picking a note fills in its frequency; type over it to tune the string elsewhere (20 to 2000 Hz).</source>
        <translation>Escolher uma nota preenche sua frequência; digite por cima para afinar a corda de outro jeito (20 a 2000 Hz).</translation>
    </message>
</context>
</TS>
